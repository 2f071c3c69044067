// The watch-video dialog's potion: asked of the ad manager, paid when the host reports the
// video watched, whether or not the dialog or the bedroom is still open, and never when it is not.
#include <gtest/gtest.h>

#include <optional>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "host/TestHost.h"
#include "scenes/draw/Slojevi.h"
#include "scenes/rooms/bedroom/Spavaca.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

struct VideoZaPotion : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    TestHost* host = nullptr;
    ManualWallClock* sat = nullptr;
    GameObject* soba = nullptr;
    TextMesh* broj = nullptr;
    GameObject* dijalog = nullptr;

    void SetUp() override {
        sat = &support::manualWallClock(e, DateTime::fromCivil(2026, 6, 15, 12, 0, 0));
        host = &TestHost::install(e);
        auto scope = e.building();
        auto& hud = support::hudCamera(e);
        auto& zvuci = support::soundPlayer(e, 1, 0.1);  // the click
        soba = &e.createObject("SpavanjeRoom");
        broj = &e.createObject("BrojPotiona", soba).addComponent<TextMesh>();
        scenes::opremiSpavacuSobu(e, *soba, broj, nullptr);
        dijalog = scenes::napraviWatchVideoDijalog(e, {}, nullptr).koren;
        scenes::opremiWatchVideoDijalog(e, *dijalog, &hud, &zvuci);
    }

    // Opens the dialog and presses its video button.
    void gledaj() {
        dijalog->setActive(true);
        drive.frames(1);
        ASSERT_TRUE(drive.tap("WatchDuggme"));
    }
    void odgledano() {
        host->answer("AndroidObj", "GameVideoCallBack", "");
        drive.frames(1);
    }
    int potioni() { return e.prefs().getInt("kolicinaPotoins", -99); }
};

}  // namespace

TEST_F(VideoZaPotion, RewardAddsAPotionRefreshesTheBedroomAndClosesTheDialog) {
    e.prefs().setInt("kolicinaPotoins", 0);
    e.send("SpavanjeRoom", "PodesiBrojPotiona");
    ASSERT_EQ(broj->text, "0");
    gledaj();
    EXPECT_EQ(host->count("GameVideo"), 1);
    EXPECT_TRUE(dijalog->activeSelf());  // open while the video plays
    EXPECT_EQ(potioni(), 0);

    odgledano();
    EXPECT_EQ(potioni(), 1);
    EXPECT_EQ(broj->text, "1");
    EXPECT_FALSE(dijalog->activeSelf());
    EXPECT_EQ(e.time().timeScale(), 1.0f);
    EXPECT_FALSE(KontrolaMacke::aktivnidodatniekrani);

    odgledano();  // the host repeats itself: still one potion for one video
    EXPECT_EQ(potioni(), 1);
}

TEST_F(VideoZaPotion, RewardCountsFromZeroWhenTheKeyIsMissing) {
    drive.frames(1);
    EXPECT_EQ(broj->text, "1");  // shown as one before the key exists ...
    gledaj();
    odgledano();
    EXPECT_EQ(potioni(), 1);  // ... but a reward adds to nothing
}

TEST_F(VideoZaPotion, RewardAfterTheDialogWasClosedWithTheBackKeyStillPays) {
    e.prefs().setInt("kolicinaPotoins", 2);
    drive.frames(1);
    gledaj();
    ASSERT_TRUE(drive.key("back"));
    ASSERT_FALSE(dijalog->activeSelf());
    odgledano();
    EXPECT_EQ(potioni(), 3);
    EXPECT_EQ(broj->text, "3");
    EXPECT_FALSE(dijalog->activeSelf());
    EXPECT_EQ(e.time().timeScale(), 1.0f);
}

TEST_F(VideoZaPotion, RewardFromOutsideTheBedroomShowsWhenTheBedroomOpens) {
    e.prefs().setInt("kolicinaPotoins", 2);
    soba->setActive(false);  // the dialog came from the chest in the play room
    drive.frames(1);
    gledaj();
    odgledano();
    EXPECT_EQ(potioni(), 3);
    EXPECT_FALSE(dijalog->activeSelf());
    EXPECT_EQ(e.time().timeScale(), 1.0f);
    EXPECT_NE(broj->text, "3");  // a closed bedroom is not refreshed ...
    soba->setActive(true);
    EXPECT_EQ(broj->text, "3");  // ... it reads the count when it opens
}

TEST_F(VideoZaPotion, NoAnswerFromTheHostPaysNothing) {
    e.prefs().setInt("kolicinaPotoins", 0);
    drive.frames(1);
    gledaj();
    drive.advance(30);
    EXPECT_EQ(potioni(), 0);
    EXPECT_TRUE(dijalog->activeSelf());  // the player closes it
    ASSERT_TRUE(drive.tap("WatchVideoCloseDuggme"));
    EXPECT_FALSE(dijalog->activeSelf());
    EXPECT_EQ(host->count("GameVideo"), 1);
}
