#pragma once
// The real Cat vs Dog scene for its tests: loaded as a later game opens it (the tutorial already
// seen, so one tap starts the game) or as the first one ever does, with the controller and the
// runners at hand, the gap between the two shown runners, and a stand-in bridge that notes the
// best score it is sent.
#include <cmath>
#include <string>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/minigames/watchout/KontrolaWatchOut.h"
#include "game/minigames/watchout/ObjasnjenjeWatch.h"
#include "game/start/Kljucevi.h"
#include "scenes/Scenes.h"
#include "support/SceneFixtures.h"

namespace watchout_test {

struct Igra {
    engine::Engine& e;
    engine::Driver drive;
    support::Messages* most = nullptr;
    KontrolaWatchOut* k = nullptr;
    ObjasnjenjeWatch* tutorijal = nullptr;

    explicit Igra(engine::Engine& eng, bool prviPut = false) : e(eng), drive(eng) {
        scenes::registerAll(e);
        if (!prviPut) Kljuc::tutWatch.mark(e.prefs());
        e.scenes().load("watchOut");
        if (engine::GameObject* pravi = e.find("Komunikacija")) pravi->setActive(false);
        most = &support::messages(e, "Komunikacija", {"WatchOutScore", "FlurryDogadjaj", "Reklame"});
        k = e.findAny("Kontrola")->getComponent<KontrolaWatchOut>();
        tutorijal = e.findAny("Objasnjenje")->getComponent<ObjasnjenjeWatch>();
        drive.frames(1);
    }

    // Past the tutorial's last panel: the game starts.
    void pocni() {
        drive.press({270, 700});
        drive.release();
        drive.frames(1);
    }
    engine::GameObject* deo(KontrolaWatchOut::Deo d) const { return k->Delovi[size_t(d)].get(); }
    // The shown runner of a side.
    engine::GameObject* trkac(bool levi) const {
        using D = KontrolaWatchOut::Deo;
        return deo(levi ? (k->LevoVeliki ? D::LeviVeliki : D::LeviMali) : (k->LevoVeliki ? D::DesniMali : D::DesniVeliki));
    }
    // How far apart the two shown runners are (their origins, along the line).
    float razmak() const { return trkac(false)->position().x - trkac(true)->position().x; }
    // Frames until the runners are at most `g` apart; false if they never got that close.
    bool doRazmaka(float g, int najvise = 600) {
        for (int i = 0; i < najvise && razmak() > g; ++i) drive.frames(1);
        return razmak() <= g;
    }
    // A tap on the left or the right half of the screen (540 x 960).
    void tapni(bool levo) {
        drive.press({levo ? 120.f : 420.f, 480});
        drive.release();
    }
    // A jump timed to be in the air when the runners meet: it starts half a jump before.
    void dobarSkok(bool levo, float trajanje, float brzina) {
        doRazmaka(2 * brzina * trajanje / 2);
        tapni(levo);
    }
    float brzina() const { return k->Brzina * k->Mnozi; }
    bool aktivan(const char* ime) const {
        engine::GameObject* o = e.findAny(ime);
        return o && o->activeInHierarchy();
    }
};

}  // namespace watchout_test
