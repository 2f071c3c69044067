/*
 * Each way out of the pause puts the time scale back to 1, whether it returns to the game or loads
 * a scene. Back does the same as the Resume button unless the ad flag is up.
 */
#include "game/minigames/common/PauseScript.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/minigames/common/IzMiniIgre.h"
#include "game/platform/Komunikacija.h"

void PauseScript::Resume() {
    time().setTimeScale(1);
    if (auto* h = HUD.get()) h->setActive(true);
    gameObject().setActive(false);
}

void PauseScript::update() {
    const auto d = dodir_.procitaj(engine(), HudCamera.get(), kDomet);
    if (d.nazad) {
        // Resume hides this panel at once, and a game controller opens the pause on a back release
        // while the panel is hidden, so the press is used up here first.
        input().useBack();
        if (Komunikacija::Chartboost) IzMiniIgre::skloniReklamu(engine());
        else Resume();
        return;
    }
    if (d.pusteno == "Resume") {
        Resume();
    } else if (d.pusteno == "Restart") {
        time().setTimeScale(1);
        IzMiniIgre::ponovo(engine());
    } else if (d.pusteno == "Quit") {
        if (auto* c = Crno.get(); c && landscape) c->setActive(true);
        time().setTimeScale(1);
        IzMiniIgre::uKucu(engine());
    }
}
