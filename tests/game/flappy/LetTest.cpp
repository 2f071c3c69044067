// The flying game played in its real scene: the wait and the first tap, the kicks and their
// cap, the gaps that score and the poles that come round again, the crash, the best score, and
// the ways the game pauses.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"
#include "support/FlappyScena.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

// Plays the flying game through simulated taps, keys and frames, and reads the result from the
// controller k, the cat's body, the log and the stored preferences. Where a rule is easier to pin
// down alone, a test places the cat with leti or calls NaGore, PovecajBroj or KrajIgre itself, so
// no flight has to be steered to that point. Tests that need several fresh games build their own
// Engine and Let inside the loop. The fixed step is named here because the expected speeds and
// camera positions are worked out from it.
constexpr float kKorak = Time::fixedDeltaTime;

// The members are built in the order written, and that order matters: the scene needs the engine,
// and k is a reference into the scene.
struct Flappy : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    flappy_test::Let s{e};
    Kontrola& k = *s.k;

    // A missing source counts as not playing, so a test fails cleanly instead of reading through
    // null.
    bool svira(const Ref<AudioSource>& z) const { return z.get() && z->isPlaying(); }
    // The bridge as a stand-in that notes the scores it is sent.
    support::Messages& most() {
        if (GameObject* o = e.find("Komunikacija")) o->setActive(false);
        return support::messages(e, "Komunikacija", {"SkorZaFlappy"});
    }
};

TEST_F(Flappy, TheCatWaitsUntilTheFirstTapWhichStartsTheFlightWithoutAKick) {
    EXPECT_EQ(e.physics().gravity, (Vec3{0, -20, 0}));
    EXPECT_TRUE(KontrolaMacke::UsaoUMiniIgricu);
    EXPECT_EQ(Kljuc::brojFlappy.get(e.prefs()), 1);  // the play counter heard the game open
    s.drive.frames(30);
    EXPECT_TRUE(s.telo->isKinematic);
    // Thirty frames under a gravity of -20 have not moved the cat, because its body stays
    // kinematic until the first tap.
    EXPECT_EQ(s.macka->position(), (Vec3{0, 1.8f, 0}));
    EXPECT_TRUE(s.aktivan("Objashnjenje"));
    EXPECT_FALSE(s.aktivan("voda"));

    s.drive.press({60, 480});  // the press acts, in this frame
    EXPECT_TRUE(k.PoceoIgru);
    EXPECT_TRUE(KontrolaMacke::PoceoDaIgraMiniIgricu);
    EXPECT_FALSE(s.telo->isKinematic);
    // The take-off's own impulse, not a kick on top of it.
    EXPECT_FLOAT_EQ(s.telo->velocity.x, Kontrola::kBrzinaLeta);
    // Equality is the point here: a kick added to the take-off would leave the speed above
    // kPocetniUdarac.
    EXPECT_FLOAT_EQ(s.telo->velocity.y, Kontrola::kPocetniUdarac);
    EXPECT_FALSE(s.aktivan("Objashnjenje"));
    EXPECT_TRUE(s.aktivan("voda"));
    EXPECT_TRUE(svira(k.KlikZvuk));
    s.drive.release();
    EXPECT_LE(s.telo->velocity.y, k.MaxSpeed);  // capped from the next frame on
}

TEST_F(Flappy, KeyAStartsTheFlightAndThenKicksAsATapDoes) {
    ASSERT_TRUE(s.drive.key("a"));
    EXPECT_TRUE(k.PoceoIgru);
    EXPECT_FALSE(s.telo->isKinematic);
    s.drive.frames(5);
    const float prije = s.telo->velocity.y;
    ASSERT_TRUE(s.drive.keyDown("space"));
    // The frame of the key press holds one fixed step, so gravity takes 20 * kKorak off the speed
    // and the kick is added to what is left. A kick that replaced the speed would fail here.
    EXPECT_FLOAT_EQ(s.telo->velocity.y, prije - 20 * kKorak + Kontrola::kUdarac);
}

TEST_F(Flappy, EveryFrameHoldsTheUpwardSpeedToMaxSpeedKeepingItsForwardSpeed) {
    s.tap();
    for (int i = 0; i < 12; ++i) {
        s.tap();  // a kick every other frame
        EXPECT_LE(s.telo->velocity.y, k.MaxSpeed + 1e-4f) << "after kick " << i;
    }
    // Only y is over the limit: 30 comes down to 6 while x stays 2. The sideways z of 1 is
    // expected to be cleared as well.
    s.telo->velocity = {2, 30, 1};
    s.drive.frames(1);
    EXPECT_EQ(s.telo->velocity, (Vec3{2, 6, 0}));
    // Falling is not held.
    s.telo->velocity = {2, -15, 0};
    // The limit works upward only, so gravity is free to take the speed further below -15.
    s.drive.frames(1);
    EXPECT_LT(s.telo->velocity.y, -15);
}

TEST_F(Flappy, ATapAtOrAboveTheCeilingGivesNoKick) {
    s.tap();
    // The height the cat is put at and the speed the kick should add there. The ceiling itself is
    // shut: 5.19 still gets a kick, 5.2 gets none.
    struct Slucaj { float y; float udarac; };
    for (auto [y, udarac] : {Slucaj{5.19f, Kontrola::kUdarac}, Slucaj{5.2f, 0}, Slucaj{6, 0}, Slucaj{-1, Kontrola::kUdarac}}) {
        s.macka->setPosition({s.macka->position().x, y, 0});
        s.telo->velocity = {2, -1, 0};
        // Called directly, with no frame in between, so gravity has no part in the result: it is
        // -1 plus the kick, or -1 unchanged.
        k.NaGore();
        EXPECT_FLOAT_EQ(s.telo->velocity.y, -1 + udarac) << "at height " << y;
    }
}

TEST_F(Flappy, TheFirstThreePointsMoveNoPoleThenEachPointSendsTheNextOne35Ahead) {
    // The starting places are kept as the base for later checks, since the heights are checked
    // only against a range and a moved pole is measured from its old x.
    std::array<Vec3, Kontrola::kBandera> pocetak;
    for (int i = 0; i < Kontrola::kBandera; ++i) {
        pocetak[size_t(i)] = s.bandera(i).position();
        // Laid out at start: each keeps its x, gets a height in range and z 0.
        EXPECT_FLOAT_EQ(pocetak[size_t(i)].x, 6 + 3.5f * float(i));
        EXPECT_GE(pocetak[size_t(i)].y, Kontrola::kNajnize);
        EXPECT_LE(pocetak[size_t(i)].y, Kontrola::kNajvise);
    }
    for (int poen = 1; poen <= 3; ++poen) k.PovecajBroj();
    for (int i = 0; i < Kontrola::kBandera; ++i) EXPECT_EQ(s.bandera(i).position(), pocetak[size_t(i)]);
    EXPECT_EQ(k.KojaBandera, 0);

    // Points 4 to 13 move poles 0 to 9 once each, point 14 pole 0 again.
    for (int poen = 4; poen <= 14; ++poen) {
        // Point 14 gives pole 0 again with krug 2, so its x is 6 + 2 * 35 = 76. A jump of 35 keeps
        // the spacing: pole 0 first goes to 41, which is 3.5 past pole 9 at 37.5.
        const int i = (poen - 4) % Kontrola::kBandera;
        const int krug = (poen - 4) / Kontrola::kBandera + 1;
        // The sweet is switched off beforehand, otherwise finding it active after the move would
        // prove nothing.
        k.Bombone[size_t(i)]->setActive(false);  // taken in its gap
        k.PovecajBroj();
        const Vec3 p = s.bandera(i).position();
        EXPECT_FLOAT_EQ(p.x, pocetak[size_t(i)].x + 35 * float(krug)) << "point " << poen;
        EXPECT_GE(p.y, Kontrola::kNajnize);
        EXPECT_LE(p.y, Kontrola::kNajvise);
        EXPECT_EQ(p.z, 0);
        EXPECT_TRUE(k.Bombone[size_t(i)]->activeSelf()) << "its sweet is back";
        // KojaBandera holds the pole to move at the next point and wraps from the last one back to
        // 0.
        EXPECT_EQ(k.KojaBandera, (i + 1) % Kontrola::kBandera);
        if (poen == 4) {
            EXPECT_FLOAT_EQ(s.bandera(1).position().x, pocetak[1].x) << "only one pole moves a point";
        }
    }
    EXPECT_EQ(k.Predjeni, 14);
    EXPECT_EQ(k.Broj->text, "14");
    EXPECT_TRUE(svira(k.BonusZvuk));
}

TEST_F(Flappy, AGapScoresOnceAndOnlyAgainAfterItsPause) {
    const Vec3 otvor = s.otvor(0).gameObject().position();
    // Each call puts the cat back one unit before the gap at speed 4, so passes differ only in how
    // long ago the last point was scored.
    auto proleti = [&] {
        s.leti({otvor.x - 1, otvor.y, 0}, {4, 0, 0});
        s.drive.advance(0.5);  // two units: through the gap and out
    };
    proleti();
    EXPECT_EQ(k.Predjeni, 1);
    EXPECT_EQ(e.log().count("PROSAO JE: Ptica"), 1u);
    EXPECT_FALSE(k.Bombone[0]->activeSelf());
    EXPECT_FALSE(k.Umro);
    // Back through it at once: no second point.
    proleti();
    EXPECT_EQ(k.Predjeni, 1);
    // Lingering inside it scores nothing either.
    s.leti(otvor, {});
    // A whole second inside the trigger shows that a point needs a new entry, not just time spent
    // in the gap.
    s.drive.advance(1);
    EXPECT_EQ(k.Predjeni, 1);
    // Once its pause is over it scores again.
    s.leti({otvor.x - 1, otvor.y, 0}, {});
    s.drive.advance(0.5);
    proleti();
    EXPECT_EQ(k.Predjeni, 2);
}

TEST_F(Flappy, APoleOrTheGroundEndsTheGameOnce) {
    // dy is the offset that turns a flight through the gap into a hit on one of its columns; the
    // ground case does not use it.
    struct Slucaj { const char* sta; float dy; };  // from the gap's centre of pole 0
    for (auto [sta, dy] : {Slucaj{"the lower column", -1.8f}, Slucaj{"the upper column", 1.8f}, Slucaj{"the ground", 0}}) {
        // Each case gets its own statics, engine and scene, because an ended game would spoil the
        // next case. The fixture's own scene is not used here.
        support::GameStatics statike;
        Engine en;
        flappy_test::Let l(en);
        auto& m = support::messages(en, "Komunikacija", {"SkorZaFlappy"});
        l.tap();
        const Vec3 otvor = l.otvor(0).gameObject().position();
        // The fall starts at x 1, well before the first pole at x 6, so it is the ground that ends
        // this game.
        if (std::string(sta) == "the ground") l.leti({1, -1.5f, 0}, {0, -6, 0});
        else l.leti({otvor.x - 1, otvor.y + dy, 0}, {4, 0, 0});
        // At speed 4 this covers up to 2.4 units, enough to reach a column from one unit before
        // the gap.
        l.drive.advance(0.6);
        Kontrola& kk = *l.k;
        EXPECT_TRUE(kk.Umro && kk.Kraj) << sta;
        // The log line may come more than once; that the game ends once is shown by the single
        // message checked below.
        EXPECT_GE(en.log().count("kraj igre"), 1u) << sta;
        EXPECT_TRUE(l.aktivan("KrajEkran")) << sta;
        EXPECT_FALSE(l.aktivan("HUD")) << sta;
        EXPECT_FALSE(l.aktivan("voda")) << sta;
        EXPECT_FALSE(l.aktivan("MajmunSlika")) << sta;
        EXPECT_FALSE(kk.MajmunCol->enabled()) << sta;
        EXPECT_TRUE(kk.GameOverZvuk->isPlaying()) << sta;
        EXPECT_EQ(kk.Broj->text, "") << sta;
        // Later crashes, taps and points change nothing.
        kk.KrajIgre();
        l.tap();
        kk.PovecajBroj();
        // One message in total, although KrajIgre was called again after the crash. Its 0 is the
        // best score, as nothing was scored and none was stored.
        EXPECT_EQ(m.texts(), (std::vector<std::string>{"SkorZaFlappy 0"})) << sta;
        EXPECT_EQ(kk.Predjeni, 0) << sta;
        EXPECT_EQ(kk.ScoreText->text, "0") << sta;
        // A second later the cat stops where it is and the strips stand still.
        l.drive.advance(1.05);
        // The position is taken after the stop and compared a second later, so a slow drift would
        // show up too.
        const Vec3 p = l.macka->position();
        l.drive.advance(1);
        EXPECT_EQ(l.telo->velocity, Vec3{}) << sta;
        EXPECT_EQ(l.macka->position(), p) << sta;
        EXPECT_EQ(kk.Pozadina->speed, 0) << sta;
        EXPECT_EQ(kk.Pozadina2->speed, 0) << sta;
    }
}

TEST_F(Flappy, TheBestScoreIsStoredOnlyWhenBeatenAndTheBestIsWhatIsSentAndShown) {
    // An empty zapamcen means the key was never written, which is not the same as a stored 0.
    // upisan tells whether this game should write the key.
    struct Slucaj { std::optional<int> zapamcen; int skor; int najbolji; bool upisan; };
    for (auto c : {Slucaj{std::nullopt, 0, 0, false}, Slucaj{std::nullopt, 2, 2, true}, Slucaj{5, 3, 5, false},
                   Slucaj{5, 5, 5, false}, Slucaj{5, 7, 7, true}}) {
        support::GameStatics statike;
        Engine en;
        // The old best has to be stored before the scene is built, since High is expected to hold
        // it straight afterwards.
        if (c.zapamcen) Kljuc::HighScoreFlappy.set(en.prefs(), *c.zapamcen);
        flappy_test::Let l(en);
        auto& m = support::messages(en, "Komunikacija", {"SkorZaFlappy"});
        Kontrola& kk = *l.k;
        EXPECT_EQ(kk.High, c.zapamcen.value_or(0));
        for (int i = 0; i < c.skor; ++i) kk.PovecajBroj();
        kk.KrajIgre();
        const std::string slucaj = "best " + std::to_string(c.zapamcen.value_or(-1)) + ", score " + std::to_string(c.skor);
        // Asking exists first keeps "never written" apart from 0: a first game with no points must
        // leave the key absent.
        const std::optional<int> sada = Kljuc::HighScoreFlappy.exists(en.prefs())
                                            ? std::optional<int>(Kljuc::HighScoreFlappy.get(en.prefs()))
                                            : std::nullopt;
        // A score equal to the best does not beat it, so 5 against 5 counts as not written, while
        // 7 against 5 stores 7.
        EXPECT_EQ(sada, c.upisan ? std::optional<int>(c.najbolji) : c.zapamcen) << slucaj;
        EXPECT_EQ(kk.High, c.najbolji) << slucaj;
        EXPECT_EQ(m.texts(), (std::vector<std::string>{"SkorZaFlappy " + std::to_string(c.najbolji)})) << slucaj;
        EXPECT_EQ(kk.HighScoreText->text, std::to_string(c.najbolji)) << slucaj;
        EXPECT_EQ(kk.ScoreText->text, std::to_string(c.skor)) << slucaj;
    }
}

TEST_F(Flappy, APauseButtonTapPausesEvenBeforeTheFirstFlightAndTapsThenDoNothing) {
    ASSERT_TRUE(s.drive.tap("PauzaDugme"));
    EXPECT_EQ(e.time().timeScale(), 0);
    EXPECT_FALSE(s.aktivan("HUD"));
    EXPECT_TRUE(s.aktivan("PauzaMeni"));
    // The tap on the pause button must not also be taken as the first tap that starts the flight.
    EXPECT_FALSE(k.PoceoIgru);
    EXPECT_EQ(e.log().count("PauzaDugme"), 1u);  // every hit is logged
    // Taps and keys behind the card neither start nor kick.
    s.tap();
    ASSERT_TRUE(s.drive.key("a"));
    ASSERT_TRUE(s.drive.key("space"));
    EXPECT_FALSE(k.PoceoIgru);
    EXPECT_TRUE(s.telo->isKinematic);
    // Resumed from the card, the next tap takes off.
    ASSERT_TRUE(s.drive.tap("Resume"));
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_TRUE(s.aktivan("HUD"));
    EXPECT_FALSE(s.aktivan("PauzaMeni"));
    s.tap();
    EXPECT_TRUE(k.PoceoIgru);
}

TEST_F(Flappy, ATapThatMissesThePauseButtonByALittleDoesNotKick) {
    // The margin round the button, just outside it.
    Camera* kroz = nullptr;
    auto p = s.drive.screenPointOf("PauzaDugme", &kroz);
    ASSERT_TRUE(p);
    // Fifty pixels left of the button's centre misses the button but still lands on GameMask,
    // which takes the hit. The log check below tells this apart from a press that hit nothing.
    s.drive.press({p->x - 50, p->y});
    s.drive.release();
    EXPECT_FALSE(k.PoceoIgru);
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_EQ(e.log().count("GameMask"), 1u);
}

TEST_F(Flappy, TheBackKeyAndLeavingTheAppPauseTheFlightButNotTheEndScreen) {
    s.tap();
    ASSERT_TRUE(s.drive.key("back"));
    EXPECT_EQ(e.time().timeScale(), 0);
    EXPECT_TRUE(s.aktivan("PauzaMeni"));
    EXPECT_FALSE(s.aktivan("HUD"));
    ASSERT_TRUE(s.drive.key("back"));  // the card's own back key resumes
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_FALSE(s.aktivan("PauzaMeni"));

    // Leaving the app opens the pause card, and coming back does not close it; the player has to
    // tap Resume.
    s.drive.pause();
    s.drive.resume();
    EXPECT_TRUE(s.aktivan("PauzaMeni"));
    EXPECT_EQ(e.time().timeScale(), 0);
    ASSERT_TRUE(s.drive.tap("Resume"));
    EXPECT_FALSE(s.aktivan("PauzaMeni"));

    // With the game over, leaving the app must neither open the card nor stop time.
    k.KrajIgre();
    s.drive.pause();
    s.drive.resume();
    EXPECT_FALSE(s.aktivan("PauzaMeni"));
    EXPECT_EQ(e.time().timeScale(), 1);
}

TEST_F(Flappy, UnderAFullScreenAdTheControllerDoesNothing) {
    Komunikacija::Chartboost = true;
    s.tap();
    ASSERT_TRUE(s.drive.key("back"));
    ASSERT_TRUE(s.drive.key("a"));
    EXPECT_FALSE(k.PoceoIgru);
    EXPECT_FALSE(s.aktivan("PauzaMeni"));
    // The flag is static and is the only thing changed before the same tap works, so it alone held
    // the controller back.
    Komunikacija::Chartboost = false;
    s.tap();
    EXPECT_TRUE(k.PoceoIgru);
}

TEST_F(Flappy, TheCameraClosesAFifthOfTheWayToJustAheadOfTheCatEachStep) {
    GameObject& kam = *e.findAny("Main Camera");
    const Vec3 pre = kam.position();
    s.leti({10, 2, 0}, {});
    e.step(kKorak);  // one fixed step
    // The target is 1.5 ahead of the cat, 10 + 1.5 = 11.5. A camera at x 0, for example, would
    // move to 2.3 in this step; a second step would go further and break the check. The cat's
    // height of 2 has no effect on y.
    EXPECT_NEAR(kam.position().x, pre.x + (11.5f - pre.x) * 0.2f, 1e-4f);
    EXPECT_EQ(kam.position().y, pre.y);
    EXPECT_EQ(kam.position().z, pre.z);
}

TEST_F(Flappy, ItsTextsComeFromItsReadersTable) {
    auto tekst = [&](const char* ime) { return e.findAny(ime)->getComponent<TextMesh>()->text; };
    EXPECT_EQ(tekst("Uputstvo"), "Tap to fly up.\nFly through the gaps!");
    // Both cards name their title Kartica/Naslov, so each is looked up by path from its own screen
    // and not by name in the whole scene.
    EXPECT_EQ(e.findAny("PauzaMeni")->findChild("Kartica/Naslov")->getComponent<TextMesh>()->text, "Paused");
    EXPECT_EQ(e.findAny("KrajEkran")->findChild("Kartica/Naslov")->getComponent<TextMesh>()->text, "Game over");
    EXPECT_EQ(tekst("OznakaSkor"), "Score");
    EXPECT_EQ(tekst("OznakaNajbolji"), "Best");
}

}  // namespace
