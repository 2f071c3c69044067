/*
 * Turns the back key and the three buttons of the pause screen into resume, restart or quit.
 * Resuming is left to Pudla::Odpauziraj through a message, while the other two set the time scale
 * back themselves and finish in posleKadra one frame later.
 */
#include "game/minigames/jump/PauzaJump.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/minigames/common/IzMiniIgre.h"
#include "game/minigames/jump/Pudla.h"
#include "game/platform/Komunikacija.h"
#include "game/ui/kontrolaEkrana.h"

void PauzaJump::update() {
    const auto d = dodir_.procitaj(engine(), HudCamera.get(), DodirEkrana::kBezGranice);
    if (d.nazad) {
        input().useBack();
        // Under a full-screen ad the back key belongs to the ad, as everywhere in the mini-games.
        if (Komunikacija::Chartboost) {
            // An open ad takes the key press and the game stays paused behind it.
            IzMiniIgre::skloniReklamu(engine());
            return;
        }
        time().setTimeScale(1);
        if (auto* h = HUD.get()) h->setActive(true);
        gameObject().setActive(false);
        send("kobeGlavni", "Odpauziraj");
        return;
    }
    if (d.pusteno == "Resume") {
        if (auto* h = HUD.get()) h->setActive(true);
        send("kobeGlavni", "Odpauziraj");
    } else if (d.pusteno == "Restart") {
        time().setTimeScale(1);
        startRoutine("Restart", posleKadra(false));
    } else if (d.pusteno == "Quit") {
        kontrolaEkrana::izIgrica = true;
        time().setTimeScale(1);
        startRoutine("Quit", posleKadra(true));
    }
}

// Mrtav is a static flag that the pause left true, so it is cleared here before the game is
// restarted or left.
engine::Routine PauzaJump::posleKadra(bool uKucu) {
    co_await engine::nextFrame();
    Pudla::Mrtav = false;
    if (uKucu) IzMiniIgre::uKucu(engine());
    else IzMiniIgre::ponovo(engine());
}
