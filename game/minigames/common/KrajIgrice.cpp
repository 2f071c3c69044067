/*
 * Takes one touch reading per frame and acts on the name of the released button, with the back key
 * handled ahead of any button. Restart reloads the scene at once, while Quit goes through a timed
 * routine that ends in the same uKucu call as the back key.
 */
#include "game/minigames/common/KrajIgrice.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/minigames/common/IzMiniIgre.h"
#include "game/platform/Komunikacija.h"
#include "game/ui/kontrolaEkrana.h"

void KrajIgrice::awake() {
    if (find("Komunikacija")) send("Komunikacija", "FlurryDogadjaj", imeIgre);
}

void KrajIgrice::update() {
    const auto d = dodir_.procitaj(engine(), HudCamera.get(), kDomet);
    if (d.nazad) {
        // While the ad flag is up, back only asks for the ad to go and the end screen stays.
        if (Komunikacija::Chartboost) IzMiniIgre::skloniReklamu(engine());
        else IzMiniIgre::uKucu(engine());
        return;
    }
    if (d.pusteno == "LeaderBoardSve") {
        log().info("Otvori leaderboard za ovu igicu");
        if (find("GooglePlay")) send("GooglePlay", "ShowLeaderBoard", KojaIgrica);
    } else if (d.pusteno == "Restart") {
        IzMiniIgre::reklame(engine());
        IzMiniIgre::ponovo(engine());
    } else if (d.pusteno == "Quit") {
        IzMiniIgre::reklame(engine());
        // Already up during the wait; uKucu sets it again just before the load.
        kontrolaEkrana::izIgrica = true;
        startRoutine("Izlazak", izlazak());
    }
}

engine::Routine KrajIgrice::izlazak() {
    co_await engine::wait(kPreIzlaska);
    IzMiniIgre::uKucu(engine());
}
