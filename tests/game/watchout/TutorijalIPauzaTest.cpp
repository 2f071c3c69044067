// Cat vs Dog's tutorial panels, the first and later visits, and pausing from the tutorial and
// from play: the pause button, the back key, the app going to the background, and a
// full-screen ad, under which nothing reacts.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/platform/Komunikacija.h"
#include "support/GameStatics.h"
#include "support/WatchOutScena.h"

using namespace engine;

namespace {

// Fixture for a first visit. The `true` given to `g` is what makes the tutorial open on its first
// panel; without it, as in the later-visit test below, it opens at `stanje` 3.
struct WatchTutorijal : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    watchout_test::Igra g{e, true};

    // Which of the four panels show.
    std::vector<bool> paneli() const {
        std::vector<bool> v;
        for (const char* ime : {"PanelSredina", "PanelDesno", "PanelLevo", "PanelTap"}) v.push_back(g.aktivan(ime));
        return v;
    }
    // Both signs are needed: the pause screen being up does not by itself prove that time has
    // stopped.
    bool pauzirano() { return g.aktivan("PauzaEkran") && e.time().timeScale() == 0; }
};

}  // namespace

TEST_F(WatchTutorijal, TheFirstVisitShowsTheFourPanelsInTurnAndTheLastTapStartsTheGame) {
    // The value comes from the scene's own set-up, since nothing in the test has touched gravity
    // or tapped yet.
    EXPECT_EQ(e.physics().gravity, (Vec3{0, -20, 0}));
    using P = std::vector<bool>;
    EXPECT_EQ(paneli(), (P{true, false, false, false}));
    // One tap moves exactly one panel on: three taps walk from PanelSredina to PanelTap, and the
    // game object stays off all the way.
    for (const P& posle : {P{false, true, false, false}, P{false, false, true, false}, P{false, false, false, true}}) {
        EXPECT_FALSE(g.aktivan("Kontrola"));
        g.pocni();
        EXPECT_EQ(paneli(), posle);
    }
    EXPECT_EQ(g.tutorijal->stanje, 3);
    // Reaching the last panel does not yet record the visit. The key is written with the fourth
    // tap, the one that starts the game.
    EXPECT_FALSE(Kljuc::tutWatch.exists(e.prefs()));
    g.pocni();
    EXPECT_TRUE(g.aktivan("Kontrola"));
    EXPECT_FALSE(g.aktivan("Objasnjenje"));
    EXPECT_EQ(e.prefs().getString("tutWatch"), "aa");
    EXPECT_TRUE(e.log().contains("****** GASIM TAP ********"));
}

TEST(WatchTutorijalKasnije, ALaterVisitOpensOnTheLastPanelAndOneTapStarts) {
    support::GameStatics statike;
    Engine e;
    watchout_test::Igra g{e};
    EXPECT_FALSE(g.aktivan("PanelSredina"));
    EXPECT_TRUE(g.aktivan("PanelTap"));
    EXPECT_EQ(g.tutorijal->stanje, 3);
    g.pocni();
    EXPECT_TRUE(g.aktivan("Kontrola"));
}

TEST_F(WatchTutorijal, PausingOnTheLastPanelAndResumingLeavesThePanelUpWhicheverWayItIsDone) {
    // Three taps bring up PanelTap, where a further tap would start the game. That makes it the
    // panel on which a leaked tap would show.
    for (int i = 0; i < 3; ++i) g.pocni();
    struct Case { const char* pauza; const char* nastavak; };
    // Both ways to pause crossed with both ways to resume. The four rounds share one game, so each
    // must leave the tutorial as the next one needs it.
    for (auto c : {Case{"PauzaDugme", "Resume"}, Case{"back", "Resume"}, Case{"PauzaDugme", "back"}, Case{"back", "back"}}) {
        const std::string kako = std::string(c.pauza) + " then " + c.nastavak;
        if (std::string(c.pauza) == "back") ASSERT_TRUE(g.drive.key("back"));
        else ASSERT_TRUE(g.drive.tap(c.pauza));
        ASSERT_TRUE(pauzirano()) << kako;
        EXPECT_FALSE(g.aktivan("HUD")) << kako;
        if (std::string(c.nastavak) == "back") ASSERT_TRUE(g.drive.key("back"));
        else ASSERT_TRUE(g.drive.tap(c.nastavak));
        // The state is judged a frame after the resume, so input that also reached the panel
        // underneath would be seen as Kontrola being active.
        g.drive.frames(1);
        EXPECT_FALSE(g.aktivan("PauzaEkran")) << kako;
        EXPECT_EQ(e.time().timeScale(), 1) << kako;
        EXPECT_TRUE(g.aktivan("PanelTap")) << kako;
        EXPECT_FALSE(g.aktivan("Kontrola")) << kako;
    }
    // The next tap on the panel starts the game.
    g.pocni();
    EXPECT_TRUE(g.aktivan("Kontrola"));
}

// The tap and the back key are sent but change nothing while the flag is up. Afterwards a single
// tap gives `stanje` 1, not 2, so the earlier tap was dropped and not kept for later.
TEST_F(WatchTutorijal, UnderAFullScreenAdThePanelsStayPut) {
    Komunikacija::Chartboost = true;
    g.pocni();
    ASSERT_TRUE(g.drive.key("back"));
    EXPECT_EQ(g.tutorijal->stanje, 0);
    EXPECT_FALSE(g.aktivan("PauzaEkran"));
    Komunikacija::Chartboost = false;
    g.pocni();
    EXPECT_EQ(g.tutorijal->stanje, 1);
}

namespace {

// Fixture for pausing in play: SetUp taps the last panel away, so tests begin with the runners
// moving. Here a pause must hide the HUD as well.
struct WatchPauza : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    watchout_test::Igra g{e};
    void SetUp() override { g.pocni(); }
    bool pauzirano() { return g.aktivan("PauzaEkran") && e.time().timeScale() == 0 && !g.aktivan("HUD"); }
};

}  // namespace

TEST_F(WatchPauza, ThePauseButtonTheBackKeyAndTheAppGoingAwayEachPauseAndTheRunnersStop) {
    struct Case { const char* kako; bool logs; };
    for (auto c : {Case{"button", true}, Case{"back", false}, Case{"app", true}}) {
        // The log is shared by the three rounds, so each compares with its own starting count. The
        // button and the app's leaving write the line once, the back key does not.
        const int pre = e.log().count("pauza");
        const std::string kako = c.kako;
        if (kako == "button") ASSERT_TRUE(g.drive.tap("PauzaDugme"));
        else if (kako == "back") ASSERT_TRUE(g.drive.key("back"));
        else { g.drive.pause(); g.drive.resume(); }
        ASSERT_TRUE(pauzirano()) << kako;
        EXPECT_EQ(e.log().count("pauza") - pre, c.logs ? 1 : 0) << kako;
        // The pause button lies on the screen whose halves are the jump areas, so its tap must not
        // be counted for a side.
        EXPECT_EQ(g.k->BrojKlikaLevo + g.k->BrojKlikaDesno, 0) << kako << ": the tap that paused is no jump";
        const float x = g.trkac(true)->position().x;
        g.drive.frames(10);
        // Ten frames with time scale 0 must leave the runner exactly where the pause caught it.
        EXPECT_FLOAT_EQ(g.trkac(true)->position().x, x) << kako;
        // Neither taps nor keys jump while paused; the back key resumes, and only resumes.
        g.tapni(true);
        // The driver accepts the key, which is all this asserts; the click counters below show
        // that the game ignored it.
        ASSERT_TRUE(g.drive.key("right"));
        EXPECT_EQ(g.k->BrojKlikaLevo + g.k->BrojKlikaDesno, 0) << kako;
        ASSERT_TRUE(g.drive.key("back"));
        g.drive.frames(2);
        EXPECT_FALSE(g.aktivan("PauzaEkran")) << kako;
        EXPECT_EQ(e.time().timeScale(), 1) << kako;
        EXPECT_TRUE(g.aktivan("HUD")) << kako;
        g.k->VratiPozicije();
    }
}

TEST_F(WatchPauza, OnceTheGameIsOverOnlyTheBackKeyPausesUntilTheEndCardShows) {
    g.k->Poginuo();
    g.drive.pause();
    g.drive.resume();
    EXPECT_FALSE(g.aktivan("PauzaEkran"));
    g.tapni(true);
    EXPECT_EQ(g.k->BrojKlikaLevo, 0);
    // The end card comes about a second after the hit, so 1.1 seconds is enough to pass it.
    g.drive.advance(1.1);
    ASSERT_TRUE(g.aktivan("KrajEkran"));
    ASSERT_TRUE(g.drive.key("back"));  // the end card's: back to the house
    EXPECT_FALSE(g.aktivan("PauzaEkran"));
}

// The full-screen ad stops the runners without the pause screen: the position is unchanged after
// the taps, the keys and five more frames.
TEST_F(WatchPauza, UnderAFullScreenAdTheGameNeitherJumpsNorPausesNorRuns) {
    Komunikacija::Chartboost = true;
    const float x = g.trkac(true)->position().x;
    g.tapni(true);
    ASSERT_TRUE(g.drive.key("left"));
    ASSERT_TRUE(g.drive.key("back"));
    g.drive.frames(5);
    EXPECT_EQ(g.k->BrojKlikaLevo, 0);
    EXPECT_FALSE(g.aktivan("PauzaEkran"));
    EXPECT_FLOAT_EQ(g.trkac(true)->position().x, x);
}
