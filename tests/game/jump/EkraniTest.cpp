// The mini-games' pause, end and result screens, and the jump game's own pause button and
// pause screen: where each tap and the back key lead, and which of them ask for an ad break.
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "game/minigames/common/PauseScript.h"
#include "game/minigames/common/YouWon.h"
#include "game/platform/Komunikacija.h"
#include "game/ui/kontrolaEkrana.h"
#include "scenes/draw/Crtez.h"
#include "scenes/minigames/common/EkraniMiniIgara.h"
#include "support/GameStatics.h"
#include "support/JumpScena.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

// What the screens send the bridge and the game service, heard on stand-ins that survive scene
// loads as the real ones do.
struct Slusalac {
    support::Messages* most = nullptr;
    support::Messages* servis = nullptr;
    explicit Slusalac(Engine& e) {
        for (const char* ime : {"Komunikacija", "GooglePlay"})
            if (GameObject* o = e.find(ime)) o->setActive(false);  // the real ones, if the scene made them
        // Each message is recorded as its method name, a space and the argument, if it has one:
        // strings keep their quotes and numbers stand bare, as in ShowLeaderBoard 0. The expected
        // texts must follow that form exactly.
        most = &support::messages(e, "Komunikacija", {"Reklame", "SkloniChartboost", "FlurryDogadjaj", "ScorezaJump"});
        servis = &support::messages(e, "GooglePlay", {"ShowLeaderBoard"});
        // Kept across loads because the tests read the counts after a tap has already replaced the
        // scene.
        e.dontDestroyOnLoad(most->gameObject());
        e.dontDestroyOnLoad(servis->gameObject());
    }
};

// A bare scene with one shared screen, its game's HUD and, for the pause screen, the pause on.
struct Ekran : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so statike outlives the engine,
    // and the driver, which is given e, comes after it.
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    // hud and ekran are set by the scene builders below, so each load of a trial scene points them
    // at its new objects. After a load of any other scene they must not be used.
    GameObject* hud = nullptr;
    GameObject* ekran = nullptr;

    void SetUp() override {
        // The real scenes are needed too: the buttons under test lead to glavna and prvaScena.
        scenes::registerAll(e);
        // The builder runs at each load, not here. A Restart therefore runs it again and sets hud
        // and ekran afresh.
        e.scenes().add("probaPauze", [this](Engine& en) {
            scenes::crtez::mainCamera(en);
            auto& cam = scenes::crtez::hudKamera(en);
            hud = &en.createObject("HUD");
            scenes::miniigre::Natpisi natpisi;
            const auto pauza = scenes::miniigre::ekranPauze(en, "PauzaEkran", scenes::miniigre::interfejs(en), natpisi);
            ekran = pauza.koren;
            // The pause script is added and wired by hand here, while ekranRezultata is given its
            // camera as an argument and nothing is added to its panel.
            auto& ps = ekran->addComponent<PauseScript>();
            ps.HUD = hud;
            ps.HudCamera = &cam;
        });
        // imeRezultata is read when the scene loads, so this one registration serves both YouWon
        // and YouLost.
        e.scenes().add("probaRezultata", [this](Engine& en) {
            scenes::crtez::mainCamera(en);
            auto& cam = scenes::crtez::hudKamera(en);
            ekran = scenes::miniigre::ekranRezultata(en, imeRezultata, cam).koren;
        });
    }
    // Loads the trial scene and then sets up by hand the state a pause leaves: HUD hidden, screen
    // shown, time stopped. It can be called repeatedly in one test, as each call starts from a new
    // scene.
    void pauza() {
        e.scenes().load("probaPauze");
        drive.frames(1);
        hud->setActive(false);
        ekran->setActive(true);
        e.time().setTimeScale(0);
        drive.frames(1);
    }
    void rezultat(std::string ime) {
        // Must be set before the load, as the builder picks the panel by this name.
        imeRezultata = std::move(ime);
        e.scenes().load("probaRezultata");
        drive.frames(1);
        ekran->setActive(true);
        drive.frames(1);
    }
    const std::string& scena() { return e.scenes().activeScene(); }
    std::string imeRezultata = "YouWon";
};

struct JumpEkrani : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    jump_test::Skok s{e};
    // Built after s because its constructor looks for objects already in the engine and can only
    // switch off those it finds.
    Slusalac sl{e};

    void SetUp() override {
        s.prazno();
        // Without gravity, the frames spent on taps and waits do not drop the cat onto the death
        // line and end the game early.
        s.telo->gravityScale = 0;
        s.stavi(0, 0, 0);
    }
    // The game over, as the death line ends it.
    void kraj() {
        // Ends the game by a direct call, so no test here has to steer the cat to the line; the
        // two frames let the end screen settle before it is tapped.
        s.pudla->PoginuoSiSkroz();
        s.drive.frames(2);
    }
    const std::string& scena() { return e.scenes().activeScene(); }
};

}  // namespace

TEST_F(Ekran, UnderAFullScreenAdThePauseScreensBackKeyOnlyAsksTheAdToGo) {
    pauza();
    Slusalac sl(e);
    Komunikacija::Chartboost = true;
    ASSERT_TRUE(drive.key("back"));
    // The whole list is compared, so any other recorded message, such as an ad break, would fail
    // here as well.
    EXPECT_EQ(sl.most->texts(), (std::vector<std::string>{"SkloniChartboost"}));
    EXPECT_TRUE(ekran->activeSelf());
    EXPECT_EQ(e.time().timeScale(), 0);
    // Without the ad the back key resumes.
    Komunikacija::Chartboost = false;
    ASSERT_TRUE(drive.key("back"));
    EXPECT_FALSE(ekran->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_EQ(e.time().timeScale(), 1);
}

TEST_F(Ekran, ThePauseScreenRestartsWithoutAnAdBreakAndQuitsToTheHouse) {
    pauza();
    Slusalac sl(e);
    // A restart loads the scene of the same name, so the name alone could not tell a reload from
    // nothing happening; the load count can.
    const int ucitano = e.scenes().loadsCompleted();
    ASSERT_TRUE(drive.tap("Restart"));
    EXPECT_EQ(e.scenes().loadsCompleted(), ucitano + 1);
    EXPECT_EQ(scena(), "probaPauze");
    // pauza() had set the scale to 0, so 1 here shows that Restart set time running again.
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_EQ(sl.most->count("Reklame \"KrajMiniIgrice\""), 0);
    pauza();
    ASSERT_TRUE(drive.tap("Resume"));
    EXPECT_FALSE(ekran->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    pauza();
    ASSERT_TRUE(drive.tap("Quit"));
    EXPECT_EQ(scena(), "glavna");
    EXPECT_EQ(e.time().timeScale(), 1);
}

TEST_F(JumpEkrani, TheEndScreenAsksAnAdBreakBeforeRestartingAndNamesItsGame) {
    kraj();
    EXPECT_EQ(sl.most->count("FlurryDogadjaj \"Jump\""), 1);
    ASSERT_TRUE(s.drive.tap("Restart"));
    EXPECT_EQ(sl.most->count("Reklame \"KrajMiniIgrice\""), 1);
    EXPECT_EQ(scena(), "jump");
    EXPECT_FALSE(kontrolaEkrana::izIgrica);
}

TEST_F(JumpEkrani, QuittingFromTheEndScreenLoadsTheHouseAFifthOfASecondLaterWithTheWayBackSet) {
    kraj();
    ASSERT_TRUE(s.drive.tap("Quit"));
    EXPECT_EQ(sl.most->count("Reklame \"KrajMiniIgrice\""), 1);
    EXPECT_TRUE(kontrolaEkrana::izIgrica);
    // Steps one frame at a time to catch the moment of the change; the one-second limit keeps the
    // loop from running forever if the scene never changes.
    const double tap = e.time().time();
    while (scena() == "jump" && e.time().time() - tap < 1) s.drive.frames(1);
    EXPECT_EQ(scena(), "glavna");
    // The tolerance is a frame and a half at 60 frames a second, 0.025 s, so a change between
    // 0.175 and 0.225 s after the tap passes.
    EXPECT_NEAR(e.time().time() - tap, 0.2, 1.5 / 60);
}

TEST_F(JumpEkrani, TheEndScreensBackKeyLeavesAtOnceOrOnlyAsksAnAdToGo) {
    kraj();
    Komunikacija::Chartboost = true;
    ASSERT_TRUE(s.drive.key("back"));
    EXPECT_EQ(sl.most->count("SkloniChartboost"), 1);
    EXPECT_EQ(scena(), "jump");
    // The ad flag has to be cleared first, or the next back key would again only ask the ad to go.
    Komunikacija::Chartboost = false;
    ASSERT_TRUE(s.drive.tap("LeaderBoardSve"));
    EXPECT_EQ(sl.servis->texts(), (std::vector<std::string>{"ShowLeaderBoard 0"}));
    EXPECT_TRUE(e.log().contains("Otvori leaderboard za ovu igicu"));
    ASSERT_TRUE(s.drive.key("back"));
    // Checked with no frames run in between: unlike Quit, the back key has no fifth of a second to
    // wait.
    EXPECT_EQ(scena(), "glavna");
    // The house, back from a mini-game, opens the mini-games screen.
    s.drive.advance(1);
    EXPECT_TRUE(e.findAny("MiniGamesEkran")->activeSelf());
}

TEST_F(JumpEkrani, ThePauseButtonPausesAndTheJumpPauseScreenLeadsBackOnOrOut) {
    ASSERT_TRUE(s.drive.tap("PauzaDugme"));
    // Mrtav is set during a pause as well as after a death, so resuming has to clear it or the
    // game would stay stopped.
    EXPECT_TRUE(Pudla::Mrtav);
    EXPECT_TRUE(e.findAny("PauzaEkran")->activeSelf());
    ASSERT_TRUE(s.drive.tap("Resume"));
    EXPECT_FALSE(Pudla::Mrtav);
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_TRUE(e.findAny("HUD")->activeSelf());
    EXPECT_FALSE(e.findAny("PauzaEkran")->activeSelf());

    // Restart: the scene again, a frame later, with no ad break asked.
    ASSERT_TRUE(s.drive.tap("PauzaDugme"));
    const int ucitano = e.scenes().loadsCompleted();
    ASSERT_TRUE(s.drive.tap("Restart"));
    s.drive.frames(1);
    EXPECT_EQ(e.scenes().loadsCompleted(), ucitano + 1);
    EXPECT_EQ(scena(), "jump");
    EXPECT_FALSE(Pudla::Mrtav);
    EXPECT_EQ(sl.most->count("Reklame \"KrajMiniIgrice\""), 0);
}

TEST_F(JumpEkrani, TheBackKeyPausesAndTheNextOneResumesWithoutPausingAgain) {
    ASSERT_TRUE(s.drive.key("back"));
    EXPECT_TRUE(e.findAny("PauzaEkran")->activeSelf());
    ASSERT_TRUE(s.drive.key("back"));
    // Two more frames give a second pause time to show, should the press that resumed also be
    // taken as a new one. The single Pauzirano in the log confirms there was none.
    s.drive.frames(2);
    EXPECT_FALSE(e.findAny("PauzaEkran")->activeSelf());
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_FALSE(Pudla::Mrtav);
    EXPECT_EQ(e.log().count("Pauzirano"), 1u);
}

TEST_F(JumpEkrani, QuittingFromTheJumpPauseScreenGoesToTheHouseOnTheWayBack) {
    ASSERT_TRUE(s.drive.tap("PauzaDugme"));
    ASSERT_TRUE(s.drive.tap("Quit"));
    s.drive.frames(1);
    EXPECT_EQ(scena(), "glavna");
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_FALSE(Pudla::Mrtav);
    // Leaving from the pause screen asks for no ad break, whereas Quit on the end screen asks for
    // one.
    EXPECT_EQ(sl.most->count("Reklame \"KrajMiniIgrice\""), 0);
}

TEST_F(JumpEkrani, ThePauseButtonDoesNothingOnceTheGameIsOver) {
    kraj();
    // The tap itself must succeed; only then do the checks below show that the button was reached
    // and ignored.
    ASSERT_TRUE(s.drive.tap("PauzaDugme"));
    EXPECT_FALSE(e.findAny("PauzaEkran")->activeSelf());
    EXPECT_EQ(e.log().count("Pauzirano"), 0u);
}

TEST_F(Ekran, WithNoBulbsStoredContinueOnTheWinPanelStartsOverFromTheStartScene) {
    // Any value but 0 would do: it makes the reset to 0 visible at the end of the test.
    e.prefs().setInt("skor", 7);
    rezultat("YouWon");
    EXPECT_EQ(ekran->getComponent<YouWon>()->BrojSijalica->text, "x0");
    ASSERT_TRUE(drive.tap("DugmeContinue"));
    drive.frames(1);
    EXPECT_EQ(scena(), "prvaScena");
    EXPECT_EQ(e.prefs().getInt("skor"), 0);
}

TEST_F(Ekran, TheResultPanelLeadsToTheHouseWithBulbsAndStartsOverOtherwise) {
    struct Case { const char* panel; int sijalice; const char* dugme; const char* scena; bool skorNula; };
    // Three bulbs in every case, so only the panel and the button differ: Continue on a won panel
    // keeps the score and goes to the house, while a lost panel or iksic starts over despite the
    // bulbs.
    for (auto c : {Case{"YouWon", 3, "DugmeContinue", "glavna", false}, Case{"YouLost", 3, "DugmeContinue", "prvaScena", true},
                   Case{"YouWon", 3, "iksic", "prvaScena", true}}) {
        e.prefs().setInt("sijalice", c.sijalice);
        e.prefs().setInt("skor", 7);
        rezultat(c.panel);
        // The buttons have to work with time stopped. The scale is put back at the end of each
        // round because the engine is shared by all the cases.
        e.time().setTimeScale(0);
        ASSERT_TRUE(drive.tap(c.dugme)) << c.panel << " " << c.dugme;
        drive.frames(1);
        EXPECT_EQ(scena(), c.scena) << c.panel << " " << c.dugme;
        // Comparing two booleans checks both outcomes in one line: 7 kept gives false, a reset to
        // 0 gives true.
        EXPECT_EQ(e.prefs().getInt("skor") == 0, c.skorNula) << c.panel << " " << c.dugme;
        e.time().setTimeScale(1);
    }
    // The back key: the first press is swallowed, the second starts over.
    rezultat("YouWon");
    ASSERT_TRUE(drive.key("back"));
    EXPECT_EQ(scena(), "probaRezultata");
    ASSERT_TRUE(drive.key("back"));
    drive.frames(1);
    EXPECT_EQ(scena(), "prvaScena");
}
