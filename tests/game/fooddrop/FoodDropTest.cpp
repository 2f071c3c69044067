// The food-drop game in its real scene: the instruction screen and the countdown, the drop
// rate, catching and missing through the mouth's and the floor's triggers, the end of the game
// and its best score, pausing, and steering the cat.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"
#include "support/FoodDropScena.h"
#include "support/GameStatics.h"

using namespace engine;
using fooddrop_test::Drop;

namespace {

// Plays the food-drop game through its scene helper d, which drops items, puts the cat under them
// or out of the way, and reads the texts on screen. A good item is lent from OkVocke to OkVocke2
// while it falls and goes back when it is caught or lands, and the tests use that parent to see
// where an item ended up. Most tests first call uIgri to get past the instructions; those about
// the countdown or the instruction screen do not. The score and the ad flag are statics, so
// GameStatics stands beside each Engine.
struct FoodDrop : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Drop d{e};

    // Every item that starts falling from now on, with the game time it started at.
    std::vector<double> padoviZa(double sekundi) {
        std::vector<double> kada;
        std::vector<bool> bila;
        // The list is gathered anew on each call from the pools and from the holders of falling
        // items, because an item changes parent when it drops and would vanish from a list of one
        // holder.
        auto sve = [&] {
            std::vector<GameObject*> v;
            for (GameObject* h : {d.ok, d.pokvarene, e.findAny("OkVocke2"), e.findAny("PokvareneVocke2")})
                for (GameObject* c : h->children()) v.push_back(c);
            return v;
        };
        // Items already falling at the start are noted as active, so they are not counted as new
        // drops.
        std::map<GameObject*, bool> pre;
        for (GameObject* v : sve()) pre[v] = v->activeSelf();
        const double kraj = e.time().time() + sekundi;
        // Going one frame at a time makes each noted start time right to within a frame.
        while (e.time().time() < kraj) {
            d.drive.frames(1);
            for (GameObject* v : sve()) {
                // Only the change from inactive to active counts; an item that stays in the air is
                // not counted again on later frames.
                if (v->activeSelf() && !pre[v]) kada.push_back(e.time().time());
                pre[v] = v->activeSelf();
            }
        }
        return kada;
    }
    std::string best() const { return d.tekst("HighScoreText"); }
};

}  // namespace

TEST(FoodDropInterval, FollowsTheRealTimeSinceTheStart) {
    // Each limit belongs to the shorter interval that begins there: 9.99 still gives 1.5, and 10
    // already gives 0.8.
    struct Case { double t; float interval; };
    for (auto c : {Case{0, 1.5f}, {9.99, 1.5f}, {10, 0.8f}, {19.9, 0.8f}, {20, 0.6f}, {40, 0.5f}, {70, 0.4f},
                   {100, 0.375f}, {199.9, 0.375f}, {200, 0.35f}, {5000, 0.35f}})
        EXPECT_EQ(KontrolaVocke::interval(c.t), c.interval) << c.t;
}

TEST_F(FoodDrop, TheFirstTapCountsDownThreeTwoOneZeroThenTheGameStarts) {
    EXPECT_EQ(Kljuc::FoodStart.get(e.prefs()), 1);
    EXPECT_TRUE(KontrolaMacke::UsaoUMiniIgricu);
    ASSERT_TRUE(d.drive.tap("UputstvoDrop"));
    EXPECT_FALSE(e.findAny("ObjasnjenjeSve")->activeSelf());
    EXPECT_TRUE(e.findAny("ZvukOdbrojavanja")->getComponent<AudioSource>()->isPlaying());
    std::vector<std::string> brojevi;
    // The number is read before each wait, so four rounds see 3, 2, 1 and 0. The game must still
    // be off while the 0 is showing.
    for (int i = 0; i < 4; ++i) {
        brojevi.push_back(d.tekst("Odbrojavanje"));
        EXPECT_FALSE(d.kontrola->activeSelf());
        d.drive.advance(UputstvoDrop::kKorakOdbrojavanja);
    }
    EXPECT_EQ(brojevi, (std::vector<std::string>{"3", "2", "1", "0"}));
    // The fourth wait ends the 0, and one more frame lets the game switch on.
    d.drive.frames(1);
    EXPECT_TRUE(d.kontrola->activeSelf());
    EXPECT_FALSE(d.uputstvo->activeSelf());
    EXPECT_EQ(d.brojac->texts(), (std::vector<std::string>{"PovecajFood"}));
}

TEST_F(FoodDrop, TheFirstDropComesASecondAfterTheCountdownAndFifteenRealSecondsLaterTheIntervalIsShorter) {
    d.pocni();
    const double start = e.time().time();
    // The window of 1.2 s is long enough for the first drop at about 1 s and too short for the
    // second at about 2.5 s.
    auto prvi = padoviZa(1.2);
    ASSERT_EQ(prvi.size(), 1u);
    EXPECT_NEAR(prvi[0] - start, KontrolaVocke::kPrviPad, 0.05);
    // The next drop is 1.5 s after the first; meanwhile 15 s of real time pass (game time stands).
    e.passTimeWithoutFrames(15);
    // Counted in game time from the start, the drops are due near 2.5, 3.3 and 4.1 s, and this
    // window closes near 4.2. The first keeps the 1.5 s wait that was set before the jump. With
    // the 15 s added the real time stays between 10 and 20 s, where the interval is 0.8.
    auto dalje = padoviZa(3.0);
    ASSERT_GE(dalje.size(), 3u);
    EXPECT_NEAR(dalje[0] - prvi[0], 1.5, 0.05);
    EXPECT_NEAR(dalje[1] - dalje[0], 0.8, 0.05);
    EXPECT_NEAR(dalje[2] - dalje[1], 0.8, 0.05);
}

TEST_F(FoodDrop, AGoodItemInTheMouthScoresAndTheMouthOpensForAMoment) {
    d.uIgri();
    // pusti(false) drops a good item and pusti(true) a rotten one.
    GameObject* v = d.pusti(false);
    ASSERT_NE(v, nullptr);
    d.podNju(*v);
    ASSERT_TRUE(d.doKraja(*v));
    EXPECT_EQ(ImpactVocke::Score, 1);
    EXPECT_EQ(d.tekst("PoeniText"), "1");
    // A caught item is returned to the pool it came from, ready to be dropped again.
    EXPECT_EQ(v->parent(), d.ok);
    EXPECT_TRUE(KontrolaMacke::PoceoDaIgraMiniIgricu);
    EXPECT_TRUE(e.findAny("ZvukPojeo")->getComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(e.findAny("Otvorena")->activeSelf());
    EXPECT_FALSE(e.findAny("Zatvorena")->activeSelf());
    // The small extra time carries the test just past the moment when the mouth closes.
    d.drive.advance(ImpactVocke::kUstaOtvorena + 0.05);
    EXPECT_FALSE(e.findAny("Otvorena")->activeSelf());
    EXPECT_TRUE(e.findAny("Zatvorena")->activeSelf());
    EXPECT_EQ(d.promasaji(), "0/8");
}

TEST_F(FoodDrop, SevenMissesShowSevenOfEightAndTheEighthEndsTheGame) {
    d.uIgri();
    for (int i = 1; i <= 7; ++i) {
        d.promasi();
        EXPECT_EQ(d.promasaji(), std::to_string(i) + "/8");
    }
    EXPECT_TRUE(d.kontrola->activeSelf());
    EXPECT_FALSE(d.kraj->activeSelf());
    d.promasi();
    // The eighth miss clears the counter instead of showing 8/8.
    EXPECT_EQ(d.promasaji(), "");
    EXPECT_TRUE(d.pod->Poginuo);
    EXPECT_TRUE(d.kraj->activeSelf());
    EXPECT_FALSE(d.kontrola->activeSelf());
    EXPECT_FALSE(d.vocke->activeSelf());
    EXPECT_FALSE(d.hud->activeSelf());
    EXPECT_TRUE(e.findAny("ZvukUmro")->getComponent<AudioSource>()->isPlaying());
    // The whole list is compared, so the order counts too: the best score is sent before the
    // event, and each of them once.
    EXPECT_EQ(d.most->texts(), (std::vector<std::string>{"SkorZaFoodDrop 0", "FlurryDogadjaj \"FoodDrop\""}));
}

TEST_F(FoodDrop, ARottenItemOnTheFloorCostsNothing) {
    d.uIgri();
    // With the cat out of the way the item reaches the floor and not the mouth.
    d.skloniMacku();
    GameObject* v = d.pusti(true);
    ASSERT_TRUE(d.doKraja(*v));
    EXPECT_EQ(v->parent(), d.pokvarene);
    EXPECT_EQ(d.pod->PromasheneVocke, 0);
    EXPECT_EQ(d.promasaji(), "0/8");
    EXPECT_TRUE(d.kontrola->activeSelf());
    EXPECT_FALSE(d.kraj->activeSelf());
}

TEST_F(FoodDrop, ARottenItemInTheMouthEndsTheGameAtOnce) {
    d.uIgri();
    // One miss beforehand puts 1/8 on the counter, so the empty text at the end shows that it was
    // cleared. It also shows that a rotten bite does not wait for the misses to run out.
    d.promasi();
    GameObject* v = d.pusti(true);
    d.podNju(*v);
    ASSERT_TRUE(d.doKraja(*v));
    EXPECT_EQ(v->parent(), d.pokvarene);
    EXPECT_TRUE(d.usta->Poginuo);
    EXPECT_TRUE(d.kraj->activeSelf());
    EXPECT_FALSE(d.kontrola->activeSelf());
    EXPECT_FALSE(d.vocke->activeSelf());
    EXPECT_FALSE(d.hud->activeSelf());
    EXPECT_EQ(d.promasaji(), "");
    EXPECT_EQ(d.most->count("SkorZaFoodDrop 0"), 1);
}

TEST_F(FoodDrop, AnItemPutAwayByTheEndInTheSameStepCountsForNothing) {
    d.uIgri();
    GameObject* pokvarena = d.pusti(true);
    GameObject* dobra = d.pusti(false);
    // Both touch in one step: the rotten bite ends the game and puts the good item away first.
    d.usta->onTriggerEnter(*pokvarena->getComponent<Collider>());
    d.pod->onTriggerEnter(*dobra->getComponent<Collider>());
    // The good item is offered to the floor and to the mouth after the end. Neither may count it,
    // and the score must not be sent a second time.
    d.usta->onTriggerEnter(*dobra->getComponent<Collider>());
    EXPECT_EQ(d.pod->PromasheneVocke, 0);
    EXPECT_EQ(ImpactVocke::Score, 0);
    EXPECT_EQ(d.most->count("SkorZaFoodDrop 0"), 1);
}

TEST(FoodDropBest, ANewBestIsStoredAndSentALowerScoreSendsTheOldBest) {
    // The best score stored beforehand, the good items caught, and the best expected afterwards.
    // With 5 stored and 2 caught, 5 is kept and sent while ScoreText shows 2.
    struct Case { int stored, caught, best; };
    for (auto c : {Case{1, 2, 2}, Case{5, 2, 5}, Case{2, 2, 2}}) {
        support::GameStatics statike;
        Engine e;
        // This has to come before the scene is loaded, because the old best is expected on screen
        // straight away.
        Kljuc::HighScoreVocke.set(e.prefs(), c.stored);
        Drop d(e);
        EXPECT_EQ(d.tekst("HighScoreText"), std::to_string(c.stored));
        d.uIgri();
        for (int i = 0; i < c.caught; ++i) {
            GameObject* v = d.pusti(false);
            d.podNju(*v);
            d.doKraja(*v);
        }
        // A rotten bite is the quickest way to end the game, and it leaves the score as it was.
        GameObject* v = d.pusti(true);
        d.podNju(*v);
        d.doKraja(*v);
        EXPECT_EQ(Kljuc::HighScoreVocke.get(e.prefs()), c.best) << c.stored;
        EXPECT_EQ(d.most->count("SkorZaFoodDrop " + std::to_string(c.best)), 1) << c.stored;
        EXPECT_EQ(d.tekst("HighScoreText"), std::to_string(c.best));
        EXPECT_EQ(d.tekst("ScoreText"), std::to_string(c.caught));
    }
}

TEST_F(FoodDrop, HoldingThePointerOnThePauseButtonPausesAtOnce) {
    d.uIgri();
    auto p = d.drive.screenPointOf("PauzaDugme");
    ASSERT_TRUE(p);
    d.drive.press(*p);
    // One frame with the pointer still down is enough; the pause does not wait for the release.
    d.drive.frames(1);
    EXPECT_EQ(e.time().timeScale(), 0);
    EXPECT_TRUE(d.pauza->activeSelf());
    EXPECT_FALSE(d.hud->activeSelf());
    // Released where the button was: the pause stays, and the cat did not follow the pointer.
    const float x = d.majmun->position().x;
    // The pointer is still held where the button was, so a cat that went on following it would
    // leave x during these frames.
    d.drive.frames(3);
    d.drive.release();
    d.drive.frames(2);
    EXPECT_TRUE(d.pauza->activeSelf());
    EXPECT_EQ(d.majmun->position().x, x);
    ASSERT_TRUE(d.drive.tap("Resume"));
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_TRUE(d.hud->activeSelf());
}

TEST_F(FoodDrop, TheBackKeyPausesAndTheNextOneResumes) {
    // On the instruction screen, and in play.
    for (bool uIgri : {false, true}) {
        if (uIgri) d.uIgri();
        ASSERT_TRUE(d.drive.key("back"));
        EXPECT_TRUE(d.pauza->activeSelf()) << uIgri;
        EXPECT_EQ(e.time().timeScale(), 0);
        ASSERT_TRUE(d.drive.key("back"));
        d.drive.frames(1);
        EXPECT_FALSE(d.pauza->activeSelf()) << uIgri;
        EXPECT_EQ(e.time().timeScale(), 1);
    }
}

TEST_F(FoodDrop, ThePauseCardDrawsOverTheInstructionScreen) {
    ASSERT_TRUE(d.drive.key("back"));
    ASSERT_TRUE(d.pauza->activeSelf());
    // Pairs compare the layer first and the order only when the layers are equal, which is how the
    // renderers are ranked here.
    auto kljuc = [](const engine::Renderer* r) { return std::pair{r->sortingLayer, r->sortingOrder}; };
    auto karta = d.pauza->getComponentsInChildren<engine::Renderer>();
    auto uputstvo = e.findAny("UputstvoDrop")->getComponentsInChildren<engine::Renderer>();
    // With either list empty the loops below would pass without comparing anything.
    ASSERT_FALSE(karta.empty());
    ASSERT_FALSE(uputstvo.empty());
    for (const auto* u : uputstvo)
        for (const auto* k : karta) EXPECT_GT(kljuc(k), kljuc(u)) << k->gameObject().name() << " under " << u->gameObject().name();
}

TEST_F(FoodDrop, ResumingFromTheInstructionsDoesNotStartTheCountdown) {
    ASSERT_TRUE(d.drive.tap("PauzaDugme"));
    EXPECT_TRUE(d.pauza->activeSelf());
    ASSERT_TRUE(d.drive.tap("Resume"));
    EXPECT_FALSE(d.pauza->activeSelf());
    // The tap on Resume must not double as the tap that starts the countdown: moze is still true
    // and the instructions are still shown.
    EXPECT_TRUE(e.findAny("UputstvoDrop")->getComponent<UputstvoDrop>()->moze);
    EXPECT_TRUE(e.findAny("ObjasnjenjeSve")->activeSelf());
}

TEST_F(FoodDrop, UnderAFullScreenAdTheBackKeyOnlyAsksTheAdToGo) {
    // The flag stays set for the whole test, so the back key is tried under the ad both on the
    // instruction screen and in play.
    Komunikacija::Chartboost = true;
    ASSERT_TRUE(d.drive.key("back"));
    EXPECT_FALSE(d.pauza->activeSelf());
    EXPECT_EQ(d.most->count("SkloniChartboost"), 1);
    d.uIgri();
    ASSERT_TRUE(d.drive.key("back"));
    EXPECT_FALSE(d.pauza->activeSelf());
}

TEST_F(FoodDrop, TheAppGoingToTheBackgroundPausesThePlay) {
    d.uIgri();
    d.drive.pause();
    d.drive.resume();
    d.drive.frames(1);
    EXPECT_TRUE(d.pauza->activeSelf());
    EXPECT_EQ(e.time().timeScale(), 0);
}

TEST_F(FoodDrop, AnEmptyPoolDropsNothing) {
    d.uIgri();
    // Takes the good items one after another until the pool is empty, with no frame between, so
    // none can land and come back meanwhile.
    for (int i = 0; i < scenes::fooddrop::kDobrihUBazenu; ++i) ASSERT_NE(d.pusti(false), nullptr);
    EXPECT_EQ(d.ok->childCount(), 0);
    // An empty pool answers with null and leaves the items in the air alone; it does not take one
    // back to drop it again.
    EXPECT_EQ(d.pusti(false), nullptr);
    EXPECT_EQ(e.findAny("OkVocke2")->childCount(), scenes::fooddrop::kDobrihUBazenu);
    // The rotten pool still gives, and the good one fills again as the items land.
    EXPECT_NE(d.pusti(true), nullptr);
    d.skloniMacku();
    // With the cat moved away the items fall the full way to the floor, which puts them back in
    // the pool.
    d.drive.advance(scenes::fooddrop::kTrajanjePada);
    EXPECT_NE(d.pusti(false), nullptr);
}

TEST_F(FoodDrop, TheCatFollowsTheHeldPointerAndTheArrowKeys) {
    d.uIgri();
    auto* cam = Camera::main(e);
    const Vec2 tacka{100, 300};
    d.drive.press(tacka);
    d.drive.frames(1);
    // The expected x comes from the same screen point through the camera, 10 units in front of it.
    // The cat takes only x from the pointer; its height stays at kVisinaMacke.
    const float x = cam->screenToWorldPoint({tacka.x, tacka.y, 10}).x;
    EXPECT_NEAR(d.majmun->position().x, x, 1e-4f);
    EXPECT_NEAR(d.majmun->position().y, scenes::fooddrop::kVisinaMacke, 1e-6f);
    d.drive.move({400, 300});
    d.drive.frames(1);
    EXPECT_GT(d.majmun->position().x, 0.5f);
    d.drive.release();
    d.drive.frames(1);
    // The arrow keys slide it, up to the screen's edge.
    ASSERT_TRUE(d.drive.keyDown("left"));
    d.drive.advance(0.25);
    EXPECT_LT(d.majmun->position().x, x + 2.0f);
    // Two more seconds of sliding are more than the width needs, so the cat has to be stopped by
    // the edge.
    d.drive.advance(2);
    ASSERT_TRUE(d.drive.keyUp("left"));
    const float ivica = cam->screenToWorldPoint({0, 0, 10}).x;
    // The cat stops 0.45 units inside the left edge, measured in world units from screen x 0.
    EXPECT_NEAR(d.majmun->position().x, ivica + 0.45f, 1e-3f);
}

TEST(FoodDropPhysics, ItemsLandFromTheFirstStepEvenWhenNothingWasPickedYet) {
    support::GameStatics statike;
    Engine e;
    // The scene is loaded directly and not through Drop, so that no pointer pick happens before
    // the item falls.
    scenes::registerAll(e);
    e.scenes().load("foodDrop");
    e.step(1.0f / 60);
    // The screens are switched by hand because a tap on the instructions would itself be a pick
    // and spoil the test.
    e.findAny("UputstvoDrop")->setActive(false);
    e.findAny("KontrolaGame")->setActive(true);
    e.step(1.0f / 60);
    auto* kv = e.findAny("KontrolaGame")->getComponent<KontrolaVocke>();
    // The regular dropping is stopped, leaving the item released below as the one being watched.
    kv->stopRoutine("Padanje");
    GameObject* v = kv->pusti(true);
    ASSERT_NE(v, nullptr);
    e.run(scenes::fooddrop::kTrajanjePada + 0.2);
    EXPECT_FALSE(v->activeSelf());
    EXPECT_EQ(v->parent(), e.findAny("PokvareneVocke"));
}
