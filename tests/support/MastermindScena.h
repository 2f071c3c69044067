#pragma once
// The real code-breaking scene for its tests: loaded with stand-ins for the bridge and the game
// service that note what they are sent, the first-run how-to already seen (or not), and helpers
// to open the board, set the hidden code, fill and check lines and read what the player sees.
#include <array>
#include <string>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/minigames/mastermind/Galavana.h"
#include "game/minigames/mastermind/PocetniMastermind.h"
#include "game/start/Kljucevi.h"
#include "scenes/Scenes.h"
#include "support/SceneFixtures.h"

namespace mastermind_test {

struct Master {
    engine::Engine& e;
    engine::Driver drive;
    support::Messages* most = nullptr;    // "Komunikacija"
    support::Messages* servis = nullptr;  // "GooglePlay"

    explicit Master(engine::Engine& eng) : e(eng), drive(eng) {
        scenes::registerAll(e);
        most = &support::messages(e, "Komunikacija", {"SkorZaMastermind", "SkloniChartboost", "Reklame", "FlurryDogadjaj"});
        servis = &support::messages(e, "GooglePlay", {"ShowLeaderBoard"});
        e.dontDestroyOnLoad(most->gameObject());
        e.dontDestroyOnLoad(servis->gameObject());
    }

    // Loads the scene, as a later visit (the how-to seen once) unless `prviPut`, and runs its
    // first frame.
    void ucitaj(bool prviPut = false) {
        if (!prviPut) Kljuc::MasterPrvi.mark(e.prefs());
        e.scenes().load("7Mastermind");  // the stand-ins keep the scene from making its own service
        drive.frames(1);
    }
    // The board open and ready, the explanation over it closed, with the hidden code `kod`.
    Galavana& tabla(Galavana::Linija kod) {
        if (!aktivan("Master")) {
            drive.tap("PlayDugme");
            drive.frames(1);
        }
        if (aktivan("ObjashnjenjeMaster")) drive.tap("ObjashnjenjeMaster");
        Galavana& g = galavana();
        g.kombinacija = kod;
        return g;
    }
    Galavana& galavana() const { return *e.findAny("Master")->getComponent<Galavana>(); }
    bool aktivan(const std::string& ime) const {
        engine::GameObject* o = e.findAny(ime);
        return o && o->activeInHierarchy();
    }
    // Four balls into the current line, by their colour buttons.
    void linija(Galavana::Linija boje) {
        for (int c : boje) drive.tap("DugmeBoja" + std::to_string(c));
    }
    void potvrdi() { drive.tap("DugmeOK"); }
    // A tap on the ball in place `mesto` of the current line.
    void izvadi(int mesto) {
        const engine::Vec3 p = engine::Camera::main(e)->worldToScreenPoint(galavana().Zabrisanje[size_t(mesto)]->position());
        drive.press({p.x, p.y});
        drive.frames(1);
        drive.release();
        drive.frames(1);
    }
    // The game's clock since the scene was built.
    double proteklo() const { return e.time().time() - galavana().vremeUcitavanja; }
    // Time runs on until `s` seconds after the scene was built.
    void doSekunde(double s) { drive.advance(s - proteklo()); }
    // The end routine has shown its panel.
    void doKraja() { drive.advance(Galavana::kPreKraja + 0.1); }
    std::string tekst(const std::string& ime, const std::string& pod = "") const {
        engine::GameObject* o = e.findAny(ime);
        if (o && !pod.empty()) o = o->findChild(pod);
        auto* t = o ? o->getComponent<engine::TextMesh>() : nullptr;
        return t ? t->text : "<none>";
    }
    int pref(const IntPref& k) const { return k.get(e.prefs()); }
};

}  // namespace mastermind_test
