// The jump scene's pieces: the camera and the background, the death line, pieces going back to
// their pools, clouds coming round, bones flying to the cat, switch platforms, and the
// tutorial's draggable, appearing and vanishing platforms.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/minigames/jump/HolderPrekidaciPlatforme.h"
#include "game/minigames/jump/Koska.h"
#include "game/minigames/jump/PomeranjePlatforma.h"
#include "game/minigames/jump/PrekidacPlatforma.h"
#include "support/GameStatics.h"
#include "support/JumpScena.h"

using namespace engine;

namespace {

struct Delovi : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    jump_test::Skok s{e};
    GameObject* kamera = nullptr;

    void SetUp() override {
        s.prazno();
        s.telo->gravityScale = 0;
        s.stavi(0, 0, 0);
        kamera = &Camera::main(e)->gameObject();
    }
};

// The first game's scene, whose tutorial holds the draggable, appearing and vanishing kinds.
struct Tutorijal : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    jump_test::Skok s{e, true};
    GameObject* kamera = nullptr;

    void SetUp() override {
        s.korak();  // the tutorial has put out its sets
        s.telo->gravityScale = 0;
        kamera = &Camera::main(e)->gameObject();
    }
    // The cat landing on `o` (a platform's collider) from just above; the points it paid.
    float doskok(GameObject& o) {
        const Vec3 p = o.position();
        s.stavi(p.x + 2.5f, p.y + 0.5f, 0);  // at that height first (any generation step's points)
        s.korak();
        const float pre = Pudla::PoeniBroj;
        s.stavi(p.x, p.y + 0.5f, -2);
        s.korak();
        const float placeno = Pudla::PoeniBroj - pre;
        s.stavi(p.x + 2.5f, p.y + 3, 0);  // then off it
        s.korak();
        return placeno;
    }
};

}  // namespace

TEST_F(Delovi, TheCameraRisesWithTheCatNeverComesDownAndTheBackgroundClimbsAtHalfSpeed) {
    GameObject* sloj = e.findAny("Paralax");
    const float y0 = kamera->position().y, sloj0 = sloj->position().y;
    s.stavi(0, y0 + 3, 0);
    s.korak();
    EXPECT_FLOAT_EQ(kamera->position().y, y0 + 3.5f);
    EXPECT_NEAR(sloj->position().y - sloj0, 3.5f / 2, 1e-4);
    s.stavi(0, y0 - 2, 0);
    s.korak();
    EXPECT_FLOAT_EQ(kamera->position().y, y0 + 3.5f);
}

TEST_F(Delovi, TheDeathLineKeepsSixBelowTheCameraAndStaysPutOnceTheGameIsOver) {
    GameObject* linija = e.findAny("KrajIgre");
    s.stavi(0, 2, 0);
    s.korak();
    EXPECT_FLOAT_EQ(linija->position().y, kamera->position().y - 6);
    Pudla::Mrtav = true;
    s.stavi(0, 12, 0);
    s.korak();
    EXPECT_FLOAT_EQ(linija->position().y, 2.5f - 6);
}

TEST_F(Delovi, PiecesLeftBelowGoBackToTheirPoolsButNotWhenLeftAboveOrWhileTheGameIsOver) {
    GameObject* ispod = s.postavi("HolderObicnePlatforme", 0, 2);
    GameObject* iznad = s.postavi("HolderObicnePlatforme", 1, 2);
    GameObject* zaustavljen = s.postavi("FederiSve", -1, 2);
    s.korak();
    iznad->setPosition({1, 30, 0});  // the cat fell: the camera stays, the platform is above
    s.stavi(2.5f, 7.8f, 0);          // the camera goes up past the others
    Pudla::Mrtav = true;             // ...while the game is over: nothing goes back
    s.korak(2);
    EXPECT_TRUE(zaustavljen->activeSelf());
    Pudla::Mrtav = false;
    // Seen again and left below once more, while the game is on.
    s.stavi(2.5f, 2, 0);
    kamera->setPosition({0, 2.5f, -10});
    s.korak();
    s.stavi(2.5f, 8, 0);
    s.korak(2);
    EXPECT_FALSE(ispod->activeSelf());
    EXPECT_FALSE(zaustavljen->activeSelf());
    EXPECT_TRUE(iznad->activeSelf());
}

TEST_F(Delovi, ACloudLeftBelowTheCameraLeapsAHundredUnitsUp) {
    GameObject* oblak = e.findAny("Oblak0");
    const float y = oblak->localPosition().y;
    for (float h = 0; h < 20; h += 0.5f) {
        s.stavi(0, h, 0);
        s.korak();
    }
    EXPECT_FLOAT_EQ(oblak->localPosition().y, y + 100);
    EXPECT_TRUE(e.log().contains("Ide gore"));
}

TEST_F(Delovi, ABoneCaughtByTheMagnetFliesToTheCatNearlyThreeTimesFasterDuringAFlight) {
    e.findAny("SveKoske")->setActive(true);
    s.korak();
    GameObject* kost = e.findAny("SveKoske")->child(0);
    for (GameObject* c : e.findAny("SveKoske")->children())
        if (c != kost) c->setActive(false);
    auto* k = kost->getComponent<Koska>();
    kost->setPosition({1.5f, 1.5f, 0});
    s.pudla->MagnetPokupljen();  // the magnet's area reaches it: a pull, not a pick-up
    s.korak();
    ASSERT_TRUE(k->PokupioTeBre);
    EXPECT_TRUE(kost->activeSelf());
    EXPECT_EQ(Pudla::PoeniBroj, 2);
    const float t0 = k->BezierTime;
    s.korak();
    const float sporo = k->BezierTime - t0;
    Pudla::ZmajKoske = true;
    const float t1 = k->BezierTime;
    s.korak();
    const float brzo = k->BezierTime - t1;
    EXPECT_NEAR(sporo, 0.02f * Koska::kBrzina, 1e-5);
    EXPECT_NEAR(brzo / sporo, 3.7f / 1.3f, 1e-3);
    // It swings away from the cat first, then comes to it and is collected.
    EXPECT_GT(kost->position().x, 1.5f);
    s.korak(60);
    EXPECT_FALSE(kost->activeSelf());
}

TEST_F(Delovi, SwitchPlatformsWithOppositeDirectionsStandMirroredOverTheSlots) {
    GameObject* a = s.postavi("HolderPrekidaciPlatforme", 0, 3);
    GameObject* b = s.postavi("HolderPrekidaciPlatforme", 0, 4);
    ASSERT_NE(a->getComponent<PrekidacPlatforma>()->Kontra, b->getComponent<PrekidacPlatforma>()->Kontra);
    for (int i = 0; i < 5; ++i) {
        s.korak(20);  // slid all the way (0.2 a frame)
        EXPECT_FLOAT_EQ(a->position().x, -b->position().x) << HolderPrekidaciPlatforme::StanjePrekidaci;
        EXPECT_FLOAT_EQ(std::fabs(a->position().x), HolderPrekidaciPlatforme::StanjePrekidaci == 1 ? 0 : 1.9f);
        // A landing on one steps them both.
        s.stavi(a->position().x, 3.5f, -2);
        s.korak();
        EXPECT_TRUE(s.odskocio());
        s.stavi(2.6f, 0, 0);
    }
    EXPECT_EQ(HolderPrekidaciPlatforme::StanjePrekidaci, 1);  // 1, 2, 1, 0, 1
}

TEST_F(Tutorijal, ADraggedPlatformFollowsTheFingerUntilTheCatLandsAndTheChainGoesOn) {
    GameObject* prva = e.findAny("Pomeranje0");
    ASSERT_TRUE(prva->activeSelf());
    EXPECT_FALSE(e.findAny("Pomeranje1")->activeSelf());
    Camera* cam = Camera::main(e);
    auto ekran = [&](Vec3 w) {
        Vec3 p = cam->worldToScreenPoint(w);
        return Vec2{p.x, p.y};
    };
    // The chain's first platform sits out of view: bring the camera to it.
    kamera->setPosition({0, prva->position().y, -10});
    s.korak();
    s.drive.press(ekran(prva->position()));
    s.drive.move(ekran({-1, prva->position().y + 0.5f, 0}));
    s.korak();
    EXPECT_NEAR(prva->position().x, -1, 1e-3);
    s.drive.release();
    s.drive.move(ekran({1, 0, 0}));
    s.korak();
    EXPECT_NEAR(prva->position().x, -1, 1e-3);

    EXPECT_EQ(doskok(*prva->child(0)), 100 + 20);  // the drag platform's 100 and the climb bonus
    EXPECT_EQ(prva->child(0)->name(), PomeranjePlatforma::kStoji);
    GameObject* druga = e.findAny("Pomeranje1");
    ASSERT_TRUE(druga->activeSelf());
    EXPECT_FLOAT_EQ(druga->position().x, -2);
    EXPECT_TRUE(druga->findChild("Strelice")->activeSelf());
    EXPECT_TRUE(e.findAny("TapMove")->activeSelf());
    EXPECT_TRUE(e.prefs().hasKey("TapMove"));
    // A second landing on the same platform only bounces.
    EXPECT_EQ(doskok(*prva->child(0)), 0);
}

TEST_F(Tutorijal, TheAppearingSetShowsOnePlatformAndEachLandingMovesItOn) {
    GameObject* p[3] = {e.findAny("Pojavljivanje0"), e.findAny("Pojavljivanje1"), e.findAny("Pojavljivanje2")};
    EXPECT_TRUE(p[0]->activeSelf());
    EXPECT_FALSE(p[1]->activeSelf());
    EXPECT_FALSE(p[2]->activeSelf());
    EXPECT_EQ(doskok(*p[0]->child(0)), 52 + 20);
    EXPECT_FALSE(p[0]->activeSelf());
    EXPECT_TRUE(p[1]->activeSelf());
    EXPECT_TRUE(e.log().contains("Skocio na: 0"));
}

TEST_F(Tutorijal, PlatformsThatVanishGoWhenUsedOrAMomentAfterTheyAreSeen) {
    GameObject* jednom = e.findAny("JednomSamo");
    doskok(*jednom->child(0));
    EXPECT_FALSE(jednom->activeSelf());

    GameObject* nestaje = e.findAny("NestajeKadSkocis");
    doskok(*nestaje->child(0));
    EXPECT_TRUE(nestaje->activeSelf());  // it fades first
    s.drive.advance(0.6);
    EXPECT_FALSE(nestaje->activeSelf());

    // Told to vanish by its holder: gone within four seconds of coming into view.
    GameObject* sama = e.findAny("NestajeSama0");
    ASSERT_TRUE(sama->activeSelf());
    kamera->setPosition({0, sama->position().y, -10});
    s.drive.advance(4.7);
    EXPECT_FALSE(sama->activeSelf());
}
