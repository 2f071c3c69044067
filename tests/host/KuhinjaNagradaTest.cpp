// The kitchen's reward button: a watched video unlocks the second and third plate once, for
// good; without an ad manager the button does nothing; during a refill countdown the new
// plates wait empty for its end.
#include <gtest/gtest.h>

#include "game/platform/AdManager.h"
#include "host/TestHost.h"
#include "support/GameStatics.h"
#include "support/KuhinjaScena.h"

using namespace engine;
using kuhinja_test::Kuhinja;

namespace {

struct KuhinjaNagrada : ::testing::Test {
    support::GameStatics statics;
    std::unique_ptr<Engine> e;
    TestHost* host = nullptr;
    std::unique_ptr<Kuhinja> k;

    void SetUp() override {
        e = std::make_unique<Engine>();
        host = &TestHost::install(*e);
        k = std::make_unique<Kuhinja>(*e);
        k->otvori();
        k->drive.advance(3);
    }
    void TearDown() override {
        k.reset();
        e.reset();
    }
    void videoOdgledan() {
        host->answer("AndroidObj", "GameVideoCallBack", "");
        k->drive.frames(1);
    }
};

}  // namespace

TEST_F(KuhinjaNagrada, WithoutAnAdManagerTheButtonDoesNothing) {
    ASSERT_TRUE(k->drive.tap("DugmeVideoTanjiri"));
    k->drive.advance(2);
    EXPECT_FALSE(e->prefs().hasKey("unlockSecondFoodSlot"));
    EXPECT_TRUE(host->calls().empty());
    EXPECT_TRUE(k->nagrada->gameObject().activeSelf());
    EXPECT_TRUE(k->prikazane(1).empty());
}

TEST_F(KuhinjaNagrada, AWatchedVideoUnlocksTheOtherTwoPlatesOnceAndForGood) {
    AdManager::GetInstance(*e);
    ASSERT_TRUE(k->drive.tap("DugmeVideoTanjiri"));
    EXPECT_EQ(host->count("GameVideo"), 1);
    k->drive.advance(1);
    EXPECT_FALSE(KontrolaMacke::IsSecondFoodSlotUnlocked());  // nothing until the video is watched
    videoOdgledan();
    EXPECT_TRUE(KontrolaMacke::IsSecondFoodSlotUnlocked());
    EXPECT_TRUE(KontrolaMacke::IsThirdFoodSlotUnlocked());
    EXPECT_EQ(e->prefs().getInt("unlockSecondFoodSlot", 0), 1);
    EXPECT_EQ(e->prefs().getInt("unlockThirdFoodSlot", 0), 1);
    EXPECT_FALSE(k->nagrada->gameObject().activeSelf());
    k->drive.advance(1.05);
    EXPECT_NE(k->hranaNa(1), nullptr);
    EXPECT_NE(k->hranaNa(2), nullptr);
    GameObject* prva = k->hranaNa(0);

    // A second reward pays nothing more, and asking again asks for no video.
    videoOdgledan();
    k->km->OnFoodRewardButtonClicked();
    k->drive.advance(2);
    EXPECT_EQ(host->count("GameVideo"), 1);
    EXPECT_EQ(k->hranaNa(0), prva);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(k->prikazane(t).size(), 1u) << t;

    // The next start of the game has all three plates and no button.
    k.reset();
    e->quit();
    auto e2 = std::make_unique<Engine>();
    e2->prefs().setInt("unlockSecondFoodSlot", e->prefs().getInt("unlockSecondFoodSlot", 0));
    e2->prefs().setInt("unlockThirdFoodSlot", e->prefs().getInt("unlockThirdFoodSlot", 0));
    e = std::move(e2);
    k = std::make_unique<Kuhinja>(*e);
    k->otvori();
    k->drive.advance(1.5);
    EXPECT_FALSE(k->nagrada->gameObject().activeSelf());
    for (int t = 0; t < 3; ++t) EXPECT_EQ(k->prikazane(t).size(), 1u) << t;
}

TEST_F(KuhinjaNagrada, PlatesUnlockedDuringACountdownStandEmptyUntilItEnds) {
    AdManager::GetInstance(*e);
    KontrolaMacke::kolikoDaJede = 3;
    k->nahrani(0);
    k->drive.advance(10);
    ASSERT_TRUE(k->drive.tap("DugmeVideoTanjiri"));
    videoOdgledan();
    EXPECT_TRUE(KontrolaMacke::IsThirdFoodSlotUnlocked());
    k->drive.advance(5);
    for (int t = 1; t < 3; ++t) {
        EXPECT_TRUE(k->prikazane(t).empty()) << t;
        EXPECT_TRUE(k->tanjir[t]->child(TanjirHrane::PlateChildIndex)->activeInHierarchy()) << t;
    }
    k->drive.advance(16);  // the countdown ended 30 s after the meal; the refill takes a second
    EXPECT_EQ(k->tekst(), "<skriven>");
    for (int t = 0; t < 3; ++t) EXPECT_NE(k->hranaNa(t), nullptr) << t;
}
