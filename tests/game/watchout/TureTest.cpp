// Cat vs Dog's turns as the player meets them in the real scene: a turn without a jump ends in
// the hit, a jump in time scores a second later, the next turn's pause and speed follow the
// score, every fifth point moves the colours on, and the game over stores and sends the best.
#include <gtest/gtest.h>

#include <optional>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/pet/KontrolaMacke.h"
#include "scenes/minigames/watchout/WatchOut.h"
#include "support/GameStatics.h"
#include "support/WatchOutScena.h"

using namespace engine;
using D = KontrolaWatchOut::Deo;

namespace {

struct WatchTure : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    watchout_test::Igra g{e};

    void SetUp() override { g.pocni(); }
    // A jump on side `levo` timed for this turn.
    void skok(bool levo) { g.dobarSkok(levo, scenes::watchout::kTrajanjeSkoka, g.brzina()); }
    // Plays a turn out: a good jump (on the cat's side or the dog's), then frames until the next
    // turn is set up.
    void odigrajTuru(bool maciniStrana) {
        skok(maciniStrana ? !g.k->LevoVeliki : g.k->LevoVeliki);
        for (int i = 0; i < 400 && g.k->BrojKlikaLevo + g.k->BrojKlikaDesno > 0 && !g.k->Kraj; ++i) g.drive.frames(1);
    }
};

}  // namespace

TEST_F(WatchTure, AGameStartsWithOneBigAndOneSmallRunnerFacingEachOtherAtTheStart) {
    EXPECT_TRUE(KontrolaMacke::UsaoUMiniIgricu);
    EXPECT_FALSE(g.aktivan("Objasnjenje"));
    int shown = 0;
    for (D d : {D::LeviVeliki, D::LeviMali, D::DesniVeliki, D::DesniMali}) shown += g.deo(d)->activeSelf();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(g.deo(D::LeviVeliki)->activeSelf(), g.k->LevoVeliki);
    EXPECT_EQ(g.deo(D::DesniMali)->activeSelf(), g.k->LevoVeliki);
    EXPECT_NEAR(g.razmak(), 2 * KontrolaWatchOut::kPocetakX, 0.2f);
}

TEST_F(WatchTure, ATurnWithoutAJumpStartsNoScoringCheckAndEndsInTheHit) {
    ASSERT_FALSE(g.k->routineRunning("ProveriSkok"));
    for (int i = 0; i < 120 && !g.k->Kraj; ++i) {
        g.drive.frames(1);
        ASSERT_FALSE(g.k->routineRunning("ProveriSkok"));
    }
    ASSERT_TRUE(g.k->Kraj);
    EXPECT_TRUE(e.log().contains("Kraj"));
    // The cat lies knocked down, the bang shows where it was caught, and the dog runs on.
    GameObject* mali = g.trkac(g.k->LevoVeliki ? false : true);
    EXPECT_TRUE(mali->findChild("Efekat")->activeSelf());
    EXPECT_FALSE(mali->findChild("Sprajt")->activeSelf());
    GameObject* bang = e.findAny("Udarac");
    ASSERT_TRUE(bang->activeInHierarchy());
    EXPECT_NEAR(bang->position().x, mali->position().x, 1e-4f);
    const float maliX = mali->position().x, velikiX = g.trkac(g.k->LevoVeliki)->position().x;
    g.drive.advance(0.5);
    EXPECT_FLOAT_EQ(mali->position().x, maliX);
    EXPECT_NE(g.trkac(g.k->LevoVeliki)->position().x, velikiX);
    // The end card a second after the hit, with nothing scored.
    EXPECT_FALSE(g.aktivan("KrajEkran"));
    g.drive.advance(0.6);
    EXPECT_TRUE(g.aktivan("KrajEkran"));
    EXPECT_EQ(g.k->broj, 0);
    EXPECT_TRUE(KontrolaMacke::PoceoDaIgraMiniIgricu);
}

TEST_F(WatchTure, AJumpInTimeScoresASecondLaterWhicheverRunnerJumps) {
    for (bool maciniStrana : {true, false}) {
        const int pre = g.k->broj;
        skok(maciniStrana ? !g.k->LevoVeliki : g.k->LevoVeliki);
        ASSERT_TRUE(g.k->routineRunning("ProveriSkok"));
        g.drive.advance(0.95);
        EXPECT_EQ(g.k->broj, pre) << "not before the second is out";
        g.drive.advance(0.1);
        ASSERT_FALSE(g.k->Kraj) << (maciniStrana ? "the cat's jump" : "the dog's jump");
        EXPECT_EQ(g.k->broj, pre + 1);
        EXPECT_EQ(e.findAny("Brojka")->getComponent<TextMesh>()->text, std::to_string(pre + 1));
        // The runners run off the screen, and the next turn starts from the sides.
        for (int i = 0; i < 300 && g.k->BrojKlikaLevo + g.k->BrojKlikaDesno > 0; ++i) g.drive.frames(1);
        EXPECT_EQ(g.k->BrojKlikaLevo + g.k->BrojKlikaDesno, 0);
        EXPECT_NEAR(g.razmak(), 2 * KontrolaWatchOut::kPocetakX, 0.3f);
    }
}

TEST_F(WatchTure, AJumpTooSoonComesDownOnTheOtherRunnerAndItsCheckAddsNothing) {
    g.tapni(true);
    ASSERT_TRUE(g.k->routineRunning("ProveriSkok"));
    g.drive.advance(0.9);
    EXPECT_TRUE(g.k->Kraj);
    g.drive.advance(0.5);
    EXPECT_EQ(g.k->broj, 0);
}

TEST_F(WatchTure, ASecondTapOnASideInTheSameTurnDoesNothing) {
    g.tapni(true);
    g.drive.frames(10);
    GameObject* levi = g.trkac(true);
    const float visina = levi->localPosition().y;
    ASSERT_GT(visina, 0.1f);
    g.tapni(true);
    g.drive.frames(1);
    EXPECT_EQ(g.k->BrojKlikaLevo, 1);
    EXPECT_GT(levi->localPosition().y, visina) << "the jump was not started over";
    EXPECT_EQ(e.log().count("KlikLevo"), 1);
    // The other side still jumps once, but a turn has only one scoring check.
    g.tapni(false);
    EXPECT_EQ(g.k->BrojKlikaDesno, 1);
    EXPECT_TRUE(g.trkac(false)->getComponent<Animation>()->isPlaying(KontrolaWatchOut::kSkok));
    g.drive.advance(1.1);
    EXPECT_LE(g.k->broj, 1);
}

TEST_F(WatchTure, TheSideIsTheHalfOfTheScreenTappedAndTheArrowKeysDoTheSame) {
    struct Case { bool tap; const char* key; bool levo; };
    for (auto c : {Case{true, nullptr, true}, Case{true, nullptr, false}, Case{false, "left", true}, Case{false, "right", false}}) {
        g.k->BrojKlikaLevo = g.k->BrojKlikaDesno = 0;
        if (c.tap) g.tapni(c.levo);
        else ASSERT_TRUE(g.drive.key(c.key));
        EXPECT_EQ(g.k->BrojKlikaLevo, c.levo ? 1 : 0) << (c.key ? c.key : "tap");
        EXPECT_EQ(g.k->BrojKlikaDesno, c.levo ? 0 : 1) << (c.key ? c.key : "tap");
    }
}

TEST_F(WatchTure, ThePauseBeforeTheNextTurnShortensAsTheScorePasses5_10And20) {
    g.k->Mnozi = 0;  // the runners stand, so only the turn's end decides
    struct Case { int broj; float pauza; };
    for (auto c : {Case{0, 0.5f}, Case{4, 0.5f}, Case{5, 0.4f}, Case{9, 0.4f}, Case{10, 0.3f}, Case{19, 0.3f}, Case{20, 0.2f}, Case{45, 0.2f}}) {
        g.k->broj = c.broj;
        g.k->BrojKlikaLevo = 1;
        g.k->KrajJedne();
        g.drive.advance(c.pauza - 0.03);
        EXPECT_EQ(g.k->BrojKlikaLevo, 1) << "score " << c.broj;
        g.drive.advance(0.05);
        EXPECT_EQ(g.k->BrojKlikaLevo, 0) << "score " << c.broj;
        EXPECT_NEAR(g.razmak(), 2 * KontrolaWatchOut::kPocetakX, 0.3f);
    }
}

TEST_F(WatchTure, ATurnEndHeardAgainPostponesTheNextTurnAndNoneComesAfterTheGameIsOver) {
    g.k->Mnozi = 0;
    g.k->BrojKlikaLevo = 1;
    g.k->KrajJedne();
    g.drive.advance(0.3);
    g.k->KrajJedne();
    g.drive.advance(0.3);
    EXPECT_EQ(g.k->BrojKlikaLevo, 1);
    g.drive.advance(0.25);
    EXPECT_EQ(g.k->BrojKlikaLevo, 0);
    g.k->BrojKlikaLevo = 1;
    g.k->KrajJedne();
    g.k->Poginuo();
    g.drive.advance(0.6);
    EXPECT_EQ(g.k->BrojKlikaLevo, 1);
    EXPECT_FALSE(g.k->routineRunning("Nova"));
}

TEST_F(WatchTure, EveryPointSpeedsTheRunnersUpAndEveryFifthMovesTheColoursOn) {
    auto boja = [&](const char* ime) { return e.findAny(ime)->getComponent<SpriteRenderer>()->color; };
    auto poen = [&] {
        g.k->BrojKlikaLevo = g.k->BrojKlikaDesno = 0;
        g.k->KlikLevo();
        g.drive.advance(1.02);
    };
    // Start: the first colour on the first background.
    EXPECT_EQ(boja("Belo"), g.k->Boje[0]);
    // The runners stand (no hit while the points come); at their multiplier of 50 a point below
    // 10 adds 0.15 units a second, from 10 on 0.1.
    const float mnozi = g.k->Mnozi;
    g.k->Mnozi = 0;
    auto brzina = [&] { return g.k->Brzina * mnozi; };
    const float v0 = brzina();
    g.k->broj = 3;
    poen();
    EXPECT_NEAR(brzina() - v0, 0.15f, 1e-4f);
    EXPECT_EQ(boja("Belo"), g.k->Boje[0]);
    // The fifth point: the second colour on all four tinted pieces, the background unchanged.
    poen();
    ASSERT_EQ(g.k->broj, 5);
    for (const char* ime : {"Belo", "Sivo", "Belo2", "Sivo2"}) EXPECT_EQ(boja(ime), g.k->Boje[1]) << ime;
    EXPECT_TRUE(g.aktivan("PrvaPozadina"));
    g.k->broj = 10;
    const float v10 = brzina();
    poen();
    EXPECT_NEAR(brzina() - v10, 0.1f, 1e-4f);
    // The eighth change, at 40: the first colour again, on the second background.
    g.k->broj = 39;
    g.k->BojaPoRedu = 7;
    poen();
    ASSERT_EQ(g.k->broj, 40);
    EXPECT_EQ(boja("Belo2"), g.k->Boje[0]);
    EXPECT_FALSE(g.k->prva);
    EXPECT_FALSE(g.aktivan("PrvaPozadina"));
    EXPECT_TRUE(g.aktivan("DrugaPozadina"));
}

TEST(WatchTureKraj, TheGameOverKeepsTheBestScoreOnlyWhenBeatenAndSendsTheOneShown) {
    struct Case { std::optional<int> stored; int broj; int shown; };
    for (auto c : {Case{std::nullopt, 0, 0}, Case{7, 3, 7}, Case{7, 7, 7}, Case{7, 12, 12}}) {
        support::GameStatics statike;
        Engine e2;
        if (c.stored) e2.prefs().setInt("HighScoreWatch", *c.stored);
        watchout_test::Igra g2{e2};
        g2.pocni();
        g2.k->broj = c.broj;
        g2.k->Poginuo();
        g2.drive.frames(1);
        EXPECT_EQ(e2.prefs().getInt("HighScoreWatch", -1), c.shown);
        EXPECT_EQ(e2.findAny("HighScoreText")->getComponent<TextMesh>()->text, std::to_string(c.shown));
        EXPECT_EQ(e2.findAny("ScoreText")->getComponent<TextMesh>()->text, std::to_string(c.broj));
        EXPECT_EQ(g2.most->texts(), (std::vector<std::string>{"WatchOutScore " + std::to_string(c.shown)}));
    }
}
