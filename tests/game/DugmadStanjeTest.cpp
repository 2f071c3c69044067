// What the buttons show of the game's state: the record button while it records, the potion
// count badge only while there are potions.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/ui/glavniEkran.h"
#include "scenes/Scenes.h"
#include "scenes/draw/Slojevi.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

struct Dugmad : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    void SetUp() override {
        support::laterLaunch(e);
        scenes::registerAll(e);
        e.scenes().load("glavna");
        drive.frames(5);
    }
    bool drawn(const char* name) {
        GameObject* o = e.findAny(name);
        if (!o || !o->activeInHierarchy()) return false;
        for (auto* r : o->getComponentsInChildren<Renderer>()) if (r->enabled()) return true;
        return false;
    }
};

}  // namespace

TEST_F(Dugmad, TheRecordButtonShowsARingAndTheSecondsWhileItRecords) {
    e.audio().microphone().setPermissionGranted(true);
    auto p = drive.screenPointOf("DugmeSnimanje");
    ASSERT_TRUE(p);
    EXPECT_FALSE(drawn("SnimanjePrsten"));
    drive.press(*p);
    drive.advance(2.2);
    EXPECT_TRUE(drawn("SnimanjePrsten"));
    auto* sekunde = e.findAny("SnimanjeSekunde")->getComponent<TextMesh>();
    EXPECT_TRUE(drawn("SnimanjeSekunde"));
    EXPECT_EQ(sekunde->text, "0:02");
    drive.release();
    drive.frames(1);
    EXPECT_FALSE(drawn("SnimanjePrsten"));
    EXPECT_FALSE(drawn("SnimanjeSekunde"));
}

TEST_F(Dugmad, ThePotionBadgeShowsOnlyWhileThereArePotions) {
    auto* g = e.findAny("Glavni")->getComponent<glavniEkran>();
    g->UkljuciSobu(1);
    drive.frames(2);
    ASSERT_EQ(e.prefs().getInt("kolicinaPotoins", -1), 1);
    EXPECT_TRUE(drawn("Broj"));
    ASSERT_TRUE(drive.tap("DugmePotion"));  // drinks the one there is
    drive.frames(2);
    EXPECT_EQ(e.prefs().getInt("kolicinaPotoins", -1), 0);
    EXPECT_FALSE(drawn("Broj"));  // no red "0"
    // The stars of the potion burst on the cat, in the room, not on the interface.
    GameObject* zvezdice = e.findAny("ZvezdicePotion");
    ASSERT_TRUE(zvezdice);
    EXPECT_TRUE(zvezdice->activeInHierarchy());
    EXPECT_NE(zvezdice->layer(), scenes::kSlojInterfejs);
}
