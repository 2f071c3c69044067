/*
 * Turns a released tap into a bubble action and tells ThinkBubbles, through the static
 * PrikazanBubble, whether a bubble is up. update asks dodir_ for the name of the released object
 * and hands it to klik. For a name it knows, klik hides the bubbles, and for the native ad it also
 * has another ad loaded.
 */
#include "game/platform/PozicijaBubbles.h"

#include "engine/core/Engine.h"
#include "engine/platform/HostActivity.h"
#include "game/platform/AdMobNativeAd.h"
#include "game/platform/SestrinskeAplikacije.h"
#include "game/platform/ThinkBubbles.h"

PozicijaBubbles::PozicijaBubbles() { on("sakrijIPonovoUcitaj", &PozicijaBubbles::sakrijIPonovoUcitaj); }

void PozicijaBubbles::onEnable() { ThinkBubbles::PrikazanBubble = true; }

void PozicijaBubbles::onDisable() { ThinkBubbles::PrikazanBubble = false; }

void PozicijaBubbles::update() {
    const DodirEkrana::Dogadjaj d = dodir_.procitaj(engine(), HudCamera.get(), kDomet);
    if (!d.pusteno.empty()) klik(d.pusteno);
}

void PozicijaBubbles::sakrijIPonovoUcitaj() {
    if (auto* b = bubbles.get()) b->SakrijSveBubble();
    if (auto* l = AdMobNativeAd::_instanca.get()) l->UcitajPonovoNativeAd();
}

void PozicijaBubbles::klik(const std::string& ime) {
    log().info("Bubble klik " + ime);
    if (ime == "CloseNativeAd") {
        sakrijIPonovoUcitaj();
    } else if (ime == "nativeAdDugme" || ime == "Image") {
        log().info("nativeAdDugme");
        // Hides the bubble one second after the tap; the call goes by the name registered in the
        // constructor.
        invoke("sakrijIPonovoUcitaj", 1.0f);
    } else if (const SestrinskaAplikacija* a = SestrinskeAplikacije::poDugmetu(ime)) {
        const std::string adresa = SestrinskeAplikacije::stranica(a->paket);
        std::string why;
        // A refused address or a failed opening is only logged, and the bubbles are hidden either
        // way.
        if (adresa.empty()) log().warning(std::string("Bubble: nije ime paketa: ") + a->paket);
        else if (!engine().host().openUrl(adresa, &why)) log().warning("Bubble: " + why);
        if (auto* b = bubbles.get()) b->SakrijSveBubble();
    }
    // "adchoiceDugme" and the rest: nothing.
}
