// The desktop host's game service and the rest of what it tells the game: signing in locally,
// best scores and achievements kept in the store, the scores view over the game, the apps on
// the device, store pages, and placeholder ads that speak to the player.
#include <gtest/gtest.h>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/platform/GPlaySkripta.h"
#include "game/platform/Komunikacija.h"
#include "game/platform/AdManager.h"
#include "host/DesktopHost.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Builds the catalogue from the game's own tables, so the ids the tests report are ids the host
// knows. An id from outside these tables is refused, as the first test shows.
GameServicesCatalogue katalog() {
    GameServicesCatalogue c;
    for (const auto& t : GPlaySkripta::tabele()) c.leaderboards.push_back({t.id, t.naslov, t.opis});
    for (const auto& a : GPlaySkripta::dostignuca()) c.achievements.push_back({a.id, a.naslov, a.opis});
    return c;
}

// Members are destroyed in reverse order: the driver goes before the engine it refers to, and the
// engine before the folder holding its store. The host pointer is borrowed and never deleted here.
struct DeskGames : ::testing::Test {
    support::GameStatics statike;
    support::TempDir folder{"purr-desk-games"};
    Engine e;
    Driver drive{e};
    DesktopHost* host = nullptr;

    // The settings are taken by value, and recordDir and games are overwritten whatever the caller
    // put there. The store is put in before the host is installed, the same order the second
    // engine uses below.
    void start(DesktopHostSettings s = {}) {
        s.recordDir = folder / "snimci";
        s.games = katalog();
        e.setPrefs(std::make_unique<Preferences>(folder / "prefs.sqlite", &e.log()));
        host = &DesktopHost::install(e, s);
        support::mainCamera(e);
        e.createObject("Komunikacija").addComponent<Komunikacija>();
        drive.frames(1);
    }
    // The texts of the host's screen on show, in order.
    std::vector<std::string> texts() const {
        // A text belongs to the host's screen when its topmost object bears the name showing()
        // returns, so texts of the game beneath are left out.
        std::vector<std::string> out;
        for (auto* t : e.findObjectsOfType<TextMesh>())
            if (t->gameObject().root()->name() == host->showing()) out.push_back(t->text);
        return out;
    }
    // Compares whole strings, so "42" is not found inside "142".
    bool shows(const std::string& s) const {
        for (const auto& t : texts())
            if (t == s) return true;
        return false;
    }
};

// Both ids are read at program start-up, so the tables must be usable before any Engine exists.
const std::string kJump = GPlaySkripta::tabele()[GPlaySkripta::Tabla::Jump].id;
const std::string kSpikesAch = GPlaySkripta::dostignuca()[2].id;

}  // namespace

TEST_F(DeskGames, SignsInLocallyOnTheNextFrameAndKeepsTheBestScoresAndUnlocks) {
    start();
    auto& g = host->gameServices();
    std::vector<bool> answers;
    auto note = [&](bool ok) { answers.push_back(ok); };
    g.reportScore(10, kJump, note);  // not signed in yet
    // The refused report and the sign-in both wait for the next frame and are answered in call
    // order, hence false, then true.
    g.authenticate(note);
    EXPECT_TRUE(answers.empty());  // answered a frame later
    drive.frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(g.authenticated());

    answers.clear();
    g.reportScore(30, kJump, note);
    // The answer is still true: it says the board took the report, not that 20 became the best.
    g.reportScore(20, kJump, note);  // lower: the best stays
    g.reportScore(5, "phlb-none-00000000", note);
    g.reportProgress(kSpikesAch, 100, note);
    g.reportProgress("phac-none-00000000", 100, note);
    drive.frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, true, false}));
    EXPECT_EQ(host->games().best(kJump), 30);
    EXPECT_TRUE(host->games().unlocked(kSpikesAch));
    // Nothing was reported to this board, so the 30 must not have leaked over from Jump.
    EXPECT_FALSE(host->games().best(GPlaySkripta::tabele()[1].id));

    // Kept in the store: the next run's service still has them, and is signed out until asked.
    e.prefs().save();
    Engine later;
    later.setPrefs(std::make_unique<Preferences>(folder / "prefs.sqlite", &later.log()));
    // The lambda fills in the catalogue before the constructor runs. No frame is needed, because
    // the checks only read what was stored.
    DesktopHost again(later, [&] {
        DesktopHostSettings s;
        s.games = katalog();
        return s;
    }());
    EXPECT_EQ(again.games().best(kJump), 30);
    EXPECT_TRUE(again.games().unlocked(kSpikesAch));
    EXPECT_FALSE(again.games().authenticated());
}

TEST_F(DeskGames, OfflineOrWithoutTheServiceNobodySignsIn) {
    for (bool offline : {true, false}) {
        DesktopHostSettings s;
        (offline ? s.network : s.gameServices) = false;
        Engine en;
        DesktopHost h(en, s);
        // Starts as true, so a callback that never came would fail the test just as a wrong answer
        // would.
        bool answer = true;
        h.gameServices().authenticate([&](bool ok) { answer = ok; });
        // This host was not installed into the engine, so the test itself gives it the update that
        // delivers the answer.
        h.update(0.016);
        EXPECT_FALSE(answer) << (offline ? "offline" : "no service");
        EXPECT_FALSE(h.gameServices().authenticated());
    }
}

TEST_F(DeskGames, TheScoresViewShowsWhatTheServiceHoldsOverTheGameUntilClosed) {
    start();
    GPlaySkripta::napravi(e);
    drive.frames(1);
    auto* gp = e.findAny("GooglePlay")->getComponent<GPlaySkripta>();
    gp->LogujSenaLeaderBord();
    // The sign-in is answered on this frame; a score sent earlier would be refused.
    drive.frames(1);
    e.send("Komunikacija", "ScorezaJump", Value(42));
    gp->Logovan = true;
    gp->OtkljucajAch(2);
    drive.frames(1);

    // The screen's name changes during the call, but the game's blocking flag is checked only
    // after a frame. One call for Jump opens a view that lists the achievements too.
    e.send("GooglePlay", "ShowLeaderBoard", Value(GPlaySkripta::Tabla::Jump));
    EXPECT_EQ(host->showing(), "ScoresView");
    drive.frames(1);
    EXPECT_TRUE(Komunikacija::Chartboost);  // the game's taps wait under it
    EXPECT_TRUE(shows("Leaderboards"));
    EXPECT_TRUE(shows("Signed in as Player"));
    EXPECT_TRUE(shows("Jump"));
    EXPECT_TRUE(shows("42"));
    EXPECT_TRUE(shows("no score yet"));
    EXPECT_TRUE(shows("Spike dodger"));
    EXPECT_TRUE(shows("Unlocked"));
    // Because the match is exact, "Unlocked" cannot satisfy this; some other achievement must
    // still be locked.
    EXPECT_TRUE(shows("Locked"));

    ASSERT_TRUE(drive.key("back"));
    drive.frames(1);
    EXPECT_EQ(host->showing(), "");
    EXPECT_FALSE(Komunikacija::Chartboost);
}

TEST_F(DeskGames, AppsOnTheDeviceAndStorePagesAreTheHostsAndAdsSpeakToThePlayer) {
    DesktopHostSettings s;
    s.installedApps = {"com.purrhouse.puppygarden"};
    start(s);
    EXPECT_TRUE(host->isAppInstalled("com.purrhouse.puppygarden"));
    EXPECT_FALSE(host->isAppInstalled("com.purrhouse.hedgehogmail"));

    EXPECT_TRUE(host->openUrl("https://apps.purrhouse.example/store/apps/details?id=com.purrhouse.hedgehogmail"));
    EXPECT_EQ(host->showing(), "StorePlaceholder");
    EXPECT_TRUE(shows("Store page"));
    std::string why;
    EXPECT_FALSE(host->openUrl("https://apps.purrhouse.example/x", &why));  // one screen at a time
    // The store page has to go first, or the ad below would be turned away.
    ASSERT_TRUE(drive.tap("StorePlaceholderClose"));

    AdManager::GetInstance(e).ShowYuanSheng(false);
    // Stops the test here if no ad is up, since the loop below would otherwise prove nothing about
    // the ad's texts.
    ASSERT_EQ(host->showing(), "AdPlaceholder");
    EXPECT_TRUE(shows("Advertisement"));
    // Searches inside each text, so neither word may appear even as part of a longer sentence.
    for (const auto& t : texts()) {
        EXPECT_EQ(t.find("host call"), std::string::npos) << t;
        EXPECT_EQ(t.find("ChaPing"), std::string::npos) << t;
    }
}
