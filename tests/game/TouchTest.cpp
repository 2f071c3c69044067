// Picking through the ad gate, the touch convention and the button press animation.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/platform/Komunikacija.h"
#include "game/start/DodirEkrana.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

// Puts four buttons in front of a main camera and drives them with simulated presses, moves and
// the back key, to check which button a touch acts on and which press clip it starts. SetUp gives
// each button a collider to be hit, and the TapScreen on Glavni records what was pressed and
// clicked. The tests steer through drive and then read those records, the log or the button's
// Animation.
struct TouchScene : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    support::TapScreen* ekran = nullptr;  // counts the buttons it acts on
    void SetUp() override {
        support::mainCamera(e);
        button("DugmeKuhinja", {-1.5f, 0, 0});
        button("DugmeSettings", {1.5f, 0, 0});
        button("Dugmme", {0, 3, 0});
        button("DugmePesma1", {0, -3, 0});
        ekran = &e.createObject("Glavni").addComponent<support::TapScreen>();
        e.step(0.01f);
    }
    // Both press clips go on each button, so the clip that plays shows a choice made from the name
    // and not from what the button happens to hold.
    void button(const std::string& name, Vec3 at) {
        auto& b = e.createObject(name);
        b.setLocalPosition(at);
        b.addComponent<BoxCollider>();
        auto& a = b.addComponent<Animation>();
        a.addClip(AnimationClip::buttonPress("click_Button"));
        a.addClip(AnimationClip::buttonPress("click_Button1"));
    }
};

}  // namespace

TEST_F(TouchScene, ReleaseActsOnlyOnTheObjectPressed) {
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    EXPECT_EQ(ekran->clicked, (std::vector<std::string>{"DugmeKuhinja"}));
    auto a = drive.screenPointOf("DugmeKuhinja");
    auto b = drive.screenPointOf("DugmeSettings");
    drive.press(*a);
    drive.move(*b);
    drive.release();  // slid off onto another button: neither acts
    EXPECT_EQ(ekran->clicked.size(), 1u);
    drive.press({5, 5});  // empty space: an empty name never acts
    drive.release();
    EXPECT_EQ(ekran->clicked.size(), 1u);
    // One entry comes from the tap and one from the press that slid away; the press on empty space
    // adds none.
    EXPECT_EQ(ekran->pressed, (std::vector<std::string>{"DugmeKuhinja", "DugmeKuhinja"}));
    ASSERT_TRUE(drive.key("back"));
    EXPECT_EQ(ekran->back, 1);
}

TEST_F(TouchScene, FullScreenAdBlocksEveryPickAndSaysSo) {
    Komunikacija::Chartboost = true;
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    EXPECT_TRUE(ekran->clicked.empty());
    EXPECT_TRUE(ekran->pressed.empty());
    EXPECT_EQ(e.log().count("blokiran klik zbog chartboost"), 2u);  // the press and the release
    Komunikacija::Chartboost = false;
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    EXPECT_EQ(ekran->clicked.size(), 1u);
}

TEST_F(TouchScene, PressAnimationFollowsTheButtonsName) {
    struct Case { const char* name; const char* clip; float speed; };
    // A null clip marks a button that must not animate at all, though it carries both clips.
    for (auto c : {Case{"DugmeSettings", "click_Button", 2.0f}, Case{"Dugmme", "click_Button1", 2.5f},
                   Case{"DugmePesma1", nullptr, 0}}) {
        auto* anim = e.findAny(c.name)->getComponent<Animation>();
        drive.press(*drive.screenPointOf(c.name));
        if (c.clip) {
            EXPECT_TRUE(anim->isPlaying(c.clip)) << c.name;
            EXPECT_FLOAT_EQ(anim->speed(c.clip), c.speed) << c.name;
        } else {
            EXPECT_FALSE(anim->isPlaying()) << c.name;
        }
        drive.release();
        // A second lets the clip run out, so the stopped state and the restored scale can be
        // checked.
        drive.advance(1.0);
        EXPECT_FALSE(anim->isPlaying());
        EXPECT_FLOAT_EQ(e.findAny(c.name)->localScale().x, 1.0f);  // back to its size
    }
}
