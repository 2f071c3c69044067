#pragma once
// The real tic-tac-toe scene for its tests: loaded and started, the boards' random draws taken
// from a list the test fills (an empty list answers the top of each range: no tactic skipped,
// the bot does not open, the random tactic takes the last empty cell), the bridge heard by a
// stand-in, and boards a test can set up cell by cell.
#include <deque>
#include <string>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/minigames/tictactoe/GlavnaSve.h"
#include "game/minigames/tictactoe/Manager.h"
#include "game/minigames/tictactoe/Manager2P.h"
#include "engine/storage/Preferences.h"
#include "scenes/Scenes.h"
#include "scenes/minigames/tictactoe/IksOks.h"
#include "support/SceneFixtures.h"

namespace iksoks_test {

struct IksOks {
    engine::Engine& e;
    engine::Driver drive;
    std::deque<int> r;  // the next draws
    support::Messages* most = nullptr;
    Manager* jedan = nullptr;
    Manager2P* dva = nullptr;
    GlavnaSve* glavni = nullptr;

    explicit IksOks(engine::Engine& eng) : e(eng), drive(eng) {
        scenes::registerAll(e);
        e.scenes().add("8IksOksProba", [this](engine::Engine& en) {
            scenes::buildIksOks(en);
            if (engine::GameObject* o = en.findAny("Komunikacija"); o && (!most || o != &most->gameObject())) o->setActive(false);
            if (!most) {  // the bridge outlives the scene, as the real one does
                most = &support::messages(en, "Komunikacija", {"Reklame", "FlurryDogadjaj", "SkloniChartboost"});
                en.dontDestroyOnLoad(most->gameObject());
            }
            jedan = en.findAny("Singleplayer")->getComponent<Manager>();
            dva = en.findAny("Multiplayer")->getComponent<Manager2P>();
            glavni = en.findAny("GLAVNI")->getComponent<GlavnaSve>();
            jedan->slucaj = dva->slucaj = [this](int lo, int hi) { return izvuci(lo, hi); };
        });
        e.scenes().load("8IksOksProba");
        drive.frames(2);
    }

    int izvuci(int lo, int hi) {
        if (r.empty()) return hi - 1;
        const int v = r.front();
        r.pop_front();
        EXPECT_GE(v, lo);
        EXPECT_LT(v, hi);
        return v;
    }
    // A board from a picture ('X', 'O', '.'), as if played so far, the player to move.
    void postavi(TablaIksOks& t, const std::string& slika) {
        for (size_t i = 0; i < 9; ++i)
            t.Stanje[i] = slika[i] == 'X' ? iksoks::kX : slika[i] == 'O' ? iksoks::kO : iksoks::kPrazno;
        t.brojPoteza = iksoks::brojZnakova(t.Stanje);
    }
    // Taps `ime` and lets the bot's answer (half a second) come.
    void tapni(const std::string& ime, double posle = 0.6) {
        EXPECT_TRUE(drive.tap(ime)) << ime;
        drive.advance(posle);
    }
    // One player win on the one-player board, from a set-up row.
    void pobedi() {
        postavi(*jedan, "XX.OO....");
        tapni("Polje2");
    }
    // A bot win: the bot completes its row after the player's move.
    void izgubi() {
        postavi(*jedan, "OO.XX....");
        tapni("Polje8", 0.55);
    }
    // A draw: the player fills the last cell.
    void nereseno() {
        postavi(*jedan, "XOXXOOOX.");
        tapni("Polje8");
    }
    bool aktivan(const std::string& ime) const {
        const engine::GameObject* o = e.findAny(ime);
        return o && o->activeInHierarchy();
    }
    int kljuc(const std::string& k) const { return e.prefs().getInt(k, -1); }
};

}  // namespace iksoks_test
