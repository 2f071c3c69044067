// Cat vs Spikes: the first tap and the later ones, the pause button and the back key, the
// desktop's Space, a full-screen ad over the game, the picture's tilt, and real flights
// between the walls under the scene's physics.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/minigames/spikes/KriviSe.h"
#include "game/platform/Komunikacija.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"
#include "support/SpikesScena.h"

using namespace engine;
using spikes_test::Spikes;

namespace {

struct Let : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Spikes s{e};
    bool vidi(const char* ime) const { return e.find(ime) != nullptr; }
};

TEST_F(Let, TheCatWaitsUntilTheFirstTapWhichStartsTheFlightWithoutAKick) {
    s.korak(30);
    EXPECT_TRUE(s.telo->isKinematic);
    EXPECT_FLOAT_EQ(s.macka->position().y, scenes::spikes::kPocetakMacke);
    EXPECT_TRUE(s.anim->getBool("Idle"));
    EXPECT_TRUE(vidi("Objashnjenje"));
    EXPECT_FALSE(vidi("Progres"));

    s.drive.press({270, 480});
    s.korak();
    EXPECT_TRUE(s.riba->pocniIgru);
    EXPECT_FALSE(s.telo->isKinematic);
    EXPECT_FLOAT_EQ(s.telo->velocity.x, 3);
    EXPECT_LE(s.telo->velocity.y, 0);  // no upward kick, only gravity's pull
    EXPECT_FALSE(vidi("Objashnjenje"));
    EXPECT_TRUE(vidi("Progres"));
    EXPECT_TRUE(s.anim->getBool("pticaLevo"));
    EXPECT_FLOAT_EQ(s.anim->speed, 0.8f);
    EXPECT_FALSE(s.riba->TapZvuk->isPlaying());
    EXPECT_TRUE(e.find("Mehur2(Clone)"));  // the trail of the start

    s.drive.release();
    s.korak(10);
    s.drive.press({270, 480});
    s.korak();
    // The kick: the fall stopped, then 5 up (the cat weighs 1), less one step of gravity.
    EXPECT_NEAR(s.telo->velocity.y, 5 - 12 * Time::fixedDeltaTime, 1e-3f);
    EXPECT_FLOAT_EQ(s.telo->velocity.x, 3);
    EXPECT_TRUE(s.riba->TapZvuk->isPlaying());
    EXPECT_FALSE(s.anim->getBool("Idle"));
}

TEST_F(Let, TheTrailIsLeftOnlyWhileNoEffectIsShowingAndItsBubblesGoAway) {
    s.tap();
    s.korak(30);  // the start's trail has popped
    EXPECT_FALSE(e.find("Mehur2(Clone)"));
    s.tap();
    EXPECT_TRUE(e.find("Mehur2(Clone)"));
    s.tap();  // the bubbles of the last tap still show: no new trail
    s.korak(2);
    int tragova = 0;
    for (auto& o : e.objects())
        if (o->name() == "Mehur2(Clone)" && !o->destroyed()) ++tragova;
    EXPECT_LE(tragova, 3);
}

TEST_F(Let, WhatAPressLandsOnDecidesWhetherItIsATap) {
    struct Slucaj { const char* ime; bool tap; };
    for (auto [ime, tap] : {Slucaj{"", true}, {"Quad", true}, {"dole", true}, {"PauseEkranQuad", false},
                            {"PauzaDugme", false}, {"blokadaEkrana", false}, {"levo", false}})
        EXPECT_EQ(KontrolaRibe::jeTap(ime), tap) << ime;
}

TEST_F(Let, ThePauseButtonPausesAndThePauseScreensResumeGoesOn) {
    s.uIgri();
    s.drive.tap("PauzaDugme");
    EXPECT_TRUE(vidi("PauseEkran"));
    EXPECT_FALSE(vidi("HUD"));
    EXPECT_EQ(e.time().timeScale(), 0);
    const Vec3 tu = s.macka->position();
    s.korak(20);
    EXPECT_EQ(s.macka->position(), tu);
    s.drive.tap("Resume");
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_TRUE(vidi("HUD"));
    EXPECT_FALSE(vidi("PauseEkran"));
}

TEST_F(Let, TheBackKeyPausesAndOnThePauseScreenResumesWithoutPausingAgain) {
    s.uIgri();
    s.drive.key("Escape");
    EXPECT_TRUE(vidi("PauseEkran"));
    EXPECT_EQ(e.time().timeScale(), 0);
    s.drive.key("Escape");
    s.korak(2);
    EXPECT_FALSE(vidi("PauseEkran"));
    EXPECT_EQ(e.time().timeScale(), 1);
}

TEST_F(Let, SpaceTapsButNotWhilePaused) {
    s.drive.key("Space");
    EXPECT_TRUE(s.riba->pocniIgru);
    s.drive.tap("PauzaDugme");
    const float vy = s.telo->velocity.y;
    s.drive.key("Space");
    EXPECT_FLOAT_EQ(s.telo->velocity.y, vy);  // frozen, not kicked
    EXPECT_FALSE(s.riba->TapZvuk->isPlaying());
}

TEST_F(Let, UnderAFullScreenAdTapsAndKeysAreIgnored) {
    Komunikacija::Chartboost = true;
    s.tap();
    s.drive.key("Escape");
    EXPECT_FALSE(s.riba->pocniIgru);
    EXPECT_FALSE(vidi("PauseEkran"));
}

TEST_F(Let, ThePictureTiltsWithTheVerticalSpeedUpTo45Degrees) {
    s.uIgri();
    GameObject* slika = s.macka->findChild("Slika");
    struct Slucaj { float vy, ugao; };
    for (auto [vy, ugao] : {Slucaj{5, 15}, {-10, -30}, {20, 45}, {-40, -45}}) {
        s.telo->velocity = {0, vy, 0};
        s.macka->getComponentInChildren<KriviSe>()->fixedUpdate();
        EXPECT_NEAR(slika->localRotation().eulerAngles().z, ugao < 0 ? ugao + 360 : ugao, 1e-2f) << vy;
    }
}

// Real flights: the scene's walls, spikes and floor, reached under gravity.
TEST_F(Let, FlyingIntoTheRightWallScoresAndTurnsTheCatWhileTheFloorEndsTheGame) {
    s.tap();
    for (int i = 0; i < 100 && s.riba->progress == 0; ++i) s.korak();
    ASSERT_EQ(s.riba->progress, 1);
    EXPECT_FLOAT_EQ(s.telo->velocity.x, -3);
    EXPECT_FALSE(s.anim->getBool("pticaLevo"));
    EXPECT_TRUE(s.riba->ZidZvuk->isPlaying());
    EXPECT_LT(s.riba->brzXosa, 0);  // the left wall will send it back right
    for (int i = 0; i < 200 && !KontrolaRibe::KrajIgre; ++i) s.korak();
    EXPECT_TRUE(KontrolaRibe::KrajIgre);  // nothing kept it up
    EXPECT_TRUE(s.anim->getBool("smrt"));
}

TEST_F(Let, AKeptUpCatBouncesBetweenTheWallsUntilASpikeStopsIt) {
    s.tap();
    // Keep it around the middle: a kick whenever it sinks below it.
    int zidova = 0;
    for (int i = 0; i < 3000 && !KontrolaRibe::KrajIgre; ++i) {
        if (s.macka->position().y < 0 && s.telo->velocity.y < 0) s.tap();
        else s.korak();
        zidova = s.riba->progress;
    }
    EXPECT_GE(zidova, 2);
    ASSERT_TRUE(KontrolaRibe::KrajIgre) << "a cat that never changes height meets a spike";
    // Only a spike can have ended a flight held at the middle.
    EXPECT_GT(s.macka->position().y, -scenes::spikes::kPlafon + 1);
    EXPECT_LT(s.macka->position().y, scenes::spikes::kPlafon - 1);
}

}  // namespace
