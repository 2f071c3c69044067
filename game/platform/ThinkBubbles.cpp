/*
 * Schedules one bubble choice on enable and shows the chosen bubble's object. The choice goes from
 * the native ad to the first app not installed, and asks the bridge object about both.
 * PrikazanBubble blocks a second bubble: PozicijaBubbles sets it when a bubble is enabled, and
 * SakrijSveBubble clears it.
 */
#include "game/platform/ThinkBubbles.h"

#include "engine/core/Engine.h"
#include "game/platform/Komunikacija.h"
#include "game/platform/SestrinskeAplikacije.h"
#include "game/start/Kljucevi.h"

ThinkBubbles::ThinkBubbles() {
    on("PrikaziNoveBezOstalih", &ThinkBubbles::PrikaziNoveBezOstalih);
    on("SakrijSveBubble", &ThinkBubbles::SakrijSveBubble);
}

void ThinkBubbles::onEnable() {
    // Hiding comes first: SakrijSveBubble cancels the pending choice, so in the other order it
    // would cancel the one just scheduled.
    SakrijSveBubble();
    invoke("PrikaziNoveBezOstalih", kPosle);
}

void ThinkBubbles::onDisable() { cancelInvoke("PrikaziNoveBezOstalih"); }

void ThinkBubbles::PrikaziNoveBezOstalih() {
    // The main screen's tutorial runs until its marker is written; no bubble talks over it.
    if (!Kljuc::tutorijal.exists(prefs())) return;
    log().info("PrikaziNoveBezOstalih: ");
    const engine::GameObject* k = find("Komunikacija");
    const Komunikacija* kom = k ? k->getComponent<Komunikacija>() : nullptr;
    if (kom && kom->ProveriDaLiImaNativeInterstitial() && !Komunikacija::Chartboost) {
        log().info("Prikazi native");
        PrikaziBubble(kNativeBubble);
        return;
    }
    const SestrinskaAplikacija* izbor = nullptr;
    if (!kom) {
        izbor = &SestrinskeAplikacije::kPodrazumevana;
    } else {
        for (const auto& a : SestrinskeAplikacije::kSve)
            if (!kom->IsAppInstalled(a.paket)) {
                izbor = &a;
                break;
            }
    }
    log().info(std::string("Prikazi ") + (izbor ? izbor->kljuc : SestrinskeAplikacije::kNema));
    if (izbor) PrikaziBubble(izbor->bubble);
}

void ThinkBubbles::PrikaziBubble(int n) {
    // kNativeBubble is 5, so the list needs at least six entries for the ad's bubble; with five
    // the request is ignored.
    if (PrikazanBubble || n < 0 || size_t(n) >= thinkBubblesGame.size()) return;
    if (auto* b = thinkBubblesGame[size_t(n)].get()) b->setActive(true);
}

void ThinkBubbles::SakrijSveBubble() {
    PrikazanBubble = false;
    cancelInvoke("PrikaziNoveBezOstalih");
    for (auto& b : thinkBubblesGame)
        if (auto* o = b.get()) o->setActive(false);
}
