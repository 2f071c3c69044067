// Cat vs Spikes' points: the background's colour steps every five points (walls and sweets
// alike) and their wrap after 24 steps, the obstacles' fade, the sweets (where they go, never
// two, never after game over, one taken at a time), and game over with the best score.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/minigames/spikes/menjanjePozadinePrepreka.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/Kljucevi.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"
#include "support/SpikesScena.h"

using namespace engine;
using spikes_test::Spikes;

namespace {

constexpr const char* kBombona = "Pomoc(Clone)";

struct Bodovi : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Spikes s{e};

    // The cat takes the sweet that is out.
    void pojedi() {
        GameObject* b = e.find(kBombona);
        ASSERT_TRUE(b);
        s.riba->onTriggerEnter(*b->getComponent<Collider>());
    }
    // A sweet out now, placed by a wall touch.
    GameObject* bombonaPosle(const char* zid) {
        s.dodir(zid);
        s.sekunde(0.32);
        return e.find(kBombona);
    }
};

TEST_F(Bodovi, TheBackgroundStepsAtEveryFifthPointCountingWallsAndSweets) {
    s.uIgri();
    // Points 1 to 12: sweets at 5 and 7, walls (alternating) for the rest.
    for (int poen = 1; poen <= 12; ++poen) {
        if (poen == 5 || poen == 7) {
            pojedi();
            s.sekunde(1.3);  // its text gone, the next one can be taken
        } else {
            s.dodir(s.riba->progress % 2 ? "desno" : "levo");
            s.sekunde(0.32);  // a sweet is out from the first wall on
        }
        ASSERT_EQ(s.riba->progress, poen);
        EXPECT_EQ(menjanjePozadineKamere::brojac, poen / 5) << poen;
    }
}

TEST_F(Bodovi, TheColourFadesOverASecondToTheNextPairAndWrapsAfter24Steps) {
    const auto& boja = s.nebo->boja;
    ASSERT_EQ(boja.size(), size_t(scenes::spikes::kBoja));
    s.nebo->PromeniBojuPozadine(5);
    EXPECT_EQ(menjanjePozadineKamere::brojac, 1);
    EXPECT_EQ(menjanjePozadineKamere::brojac1, 2);
    s.sekunde(0.5);
    const Color pola = s.kamera->backgroundColor;
    EXPECT_NE(pola, boja[1]);
    EXPECT_NE(pola, boja[2]);
    s.sekunde(0.7);
    EXPECT_EQ(s.kamera->backgroundColor, boja[2]);
    EXPECT_FALSE(s.nebo->promeniBoju);
    // The obstacles took the same step over their own colours.
    auto* prepreke = e.findAny("BojePrepreka")->getComponent<menjanjePozadinePrepreka>();
    ASSERT_FALSE(prepreke->prepreke().empty());
    for (auto& r : prepreke->prepreke()) EXPECT_EQ(r->material->color, prepreke->boja[2]);
    EXPECT_FALSE(menjanjePozadineKamere::menjanjebojePrepreka);

    for (int i = 1; i < 23; ++i) s.nebo->PromeniBojuPozadine(0);
    EXPECT_EQ(menjanjePozadineKamere::brojac, 23);
    EXPECT_EQ(menjanjePozadineKamere::brojac1, 24);
    s.nebo->PromeniBojuPozadine(0);  // the 24th step starts the cycle again
    EXPECT_EQ(menjanjePozadineKamere::brojac, 0);
    EXPECT_EQ(menjanjePozadineKamere::brojac1, 1);
    s.nebo->PromeniBojuPozadine(0);
    EXPECT_EQ(menjanjePozadineKamere::brojac, 1);
    // A new game's camera starts the counters over.
    s.kamera->gameObject().setActive(false);
    s.kamera->gameObject().setActive(true);
    EXPECT_EQ(menjanjePozadineKamere::brojac, 0);
    EXPECT_EQ(menjanjePozadineKamere::brojac1, 1);
}

TEST_F(Bodovi, ASweetFollowsAWallOnTheFarSideButNeverASecondOneNorAfterGameOver) {
    s.uIgri();
    s.dodir("levo");
    s.sekunde(0.2);
    EXPECT_FALSE(e.find(kBombona));  // not yet
    s.sekunde(0.12);
    GameObject* b = e.find(kBombona);
    ASSERT_TRUE(b);
    const Vec3 p = b->position();
    EXPECT_GE(p.x, 1.5f);
    EXPECT_LE(p.x, 1.9f);
    EXPECT_GE(p.y, -2.5f);
    EXPECT_LE(p.y, 3.5f);
    EXPECT_EQ(s.riba->zadnjaPozNovcica, p);

    s.dodir("desno");
    s.sekunde(0.4);
    int bombona = 0;
    for (auto& o : e.objects()) bombona += o->name() == kBombona && !o->destroyed();
    EXPECT_EQ(bombona, 1);
    EXPECT_EQ(e.find(kBombona), b);

    s.dodir("levo");
    s.dodir("Prepreka0");  // over before the sweet is due: the one out goes, none comes
    s.sekunde(0.4);
    EXPECT_FALSE(e.find(kBombona));
}

TEST_F(Bodovi, ATakenSweetIsAPointItsTextFollowsAndAnotherCannotBeTakenUntilTheTextIsGone) {
    s.uIgri(4);
    GameObject* b = bombonaPosle("desno");  // the fifth point; the sweet is on the left
    ASSERT_TRUE(b);
    EXPECT_LT(b->position().x, 0);
    const Vec3 gde = b->position();
    EXPECT_EQ(menjanjePozadineKamere::brojac, 1);
    pojedi();
    EXPECT_EQ(s.riba->progress, 6);
    EXPECT_EQ(s.riba->ProgressTxt->text, "6");
    EXPECT_TRUE(s.riba->BombonicaZvuk->isPlaying());
    EXPECT_TRUE(b->getComponent<Animation>()->isPlaying("novcicFadeout"));
    EXPECT_FALSE(s.riba->uzmiNovcic);
    s.sekunde(0.22);
    EXPECT_FALSE(e.find(kBombona));
    GameObject* t = e.find("Tekst(Clone)");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->position(), gde);

    // A new sweet while the text shows cannot be taken yet.
    GameObject* druga = bombonaPosle("levo");
    ASSERT_TRUE(druga);
    s.riba->onTriggerEnter(*druga->getComponent<Collider>());
    EXPECT_EQ(s.riba->progress, 7);  // the wall's point only
    s.sekunde(1);
    EXPECT_FALSE(e.find("Tekst(Clone)"));
    EXPECT_TRUE(s.riba->uzmiNovcic);
    s.riba->onTriggerEnter(*druga->getComponent<Collider>());
    EXPECT_EQ(s.riba->progress, 8);
}

TEST_F(Bodovi, GameOverStoresTheScoreOnceAndShowsTheEndScreenLater) {
    auto& most = support::messages(e, "Komunikacija", {"ScorezaCatSpikes", "SkloniChartboost"});
    e.dontDestroyOnLoad(most.gameObject());  // as the bridge does: the end screen's back key goes home
    s.uIgri(7);
    s.telo->velocity = {3, -1, 0};
    s.dodir("Prepreka0");
    const double kraj = e.time().time();
    EXPECT_TRUE(KontrolaRibe::KrajIgre);
    EXPECT_TRUE(s.anim->getBool("smrt"));
    EXPECT_TRUE(s.riba->GameOverZvuk->isPlaying());
    // The spike throws the cat back and up.
    EXPECT_FLOAT_EQ(s.telo->velocity.x, 3 - 2 * 3);
    EXPECT_FLOAT_EQ(s.telo->velocity.y, -1 + 5);
    EXPECT_EQ(Kljuc::trenutniSkor.get(e.prefs()), 7);
    EXPECT_EQ(Kljuc::score.get(e.prefs()), 7);
    EXPECT_EQ(s.riba->Score->text, "7");
    EXPECT_EQ(s.riba->HighScore->text, "7");
    EXPECT_EQ(most.texts(), std::vector<std::string>{"ScorezaCatSpikes 7"});

    // A second ending does nothing more, but the floor still bounces the dead cat.
    s.riba->GameOverZvuk->stop();
    s.telo->velocity = {-3, -8, 0};
    s.dodir("dole");
    EXPECT_FALSE(s.riba->GameOverZvuk->isPlaying());
    EXPECT_EQ(most.size(), 1u);
    EXPECT_FLOAT_EQ(s.telo->velocity.x, -3 - 6);
    EXPECT_FLOAT_EQ(s.telo->velocity.y, 1.4f * 5);
    // Taps and the pause button are over too.
    s.tap();
    s.drive.tap("PauzaDugme");
    EXPECT_FALSE(e.find("PauseEkran"));

    s.sekunde(1.45 - (e.time().time() - kraj));
    EXPECT_FALSE(e.find("KrajEkran"));
    EXPECT_FALSE(KontrolaMacke::PoceoDaIgraMiniIgricu);
    s.sekunde(0.15);
    EXPECT_TRUE(e.find("KrajEkran"));
    EXPECT_TRUE(KontrolaMacke::PoceoDaIgraMiniIgricu);
    EXPECT_FALSE(s.macka->getComponent<CapsuleCollider>()->enabled());
    // The back key on the end screen asks the bridge to take a covering ad away.
    s.drive.key("Escape");
    EXPECT_EQ(most.count("SkloniChartboost"), 1);
}

TEST_F(Bodovi, TheBestScoreIsStoredAndShownOnlyWhenBeaten) {
    struct Slucaj { int najbolji, skor, prikazan; };
    for (auto [najbolji, skor, prikazan] : {Slucaj{7, 5, 7}, {7, 7, 7}, {7, 9, 9}, {0, 0, 0}}) {
        support::GameStatics opet;
        Engine en;
        Kljuc::score.set(en.prefs(), najbolji);
        Spikes igra{en};
        auto& most = support::messages(en, "Komunikacija", {"ScorezaCatSpikes"});
        igra.uIgri(skor);
        igra.dodir("gore");
        EXPECT_EQ(Kljuc::score.get(en.prefs()), prikazan) << skor;
        EXPECT_EQ(Kljuc::trenutniSkor.get(en.prefs()), skor);
        EXPECT_EQ(igra.riba->HighScore->text, std::to_string(prikazan));
        EXPECT_EQ(most.texts(), std::vector<std::string>{"ScorezaCatSpikes " + std::to_string(prikazan)});
    }
}

TEST_F(Bodovi, StartingMarksTheMiniGameAndCountsTheOpening) {
    EXPECT_TRUE(KontrolaMacke::UsaoUMiniIgricu);
    EXPECT_FLOAT_EQ(e.physics().gravity.y, -12);
}

}  // namespace
