// Cat vs Spikes' walls: the speed each bounce sends the cat away with, how many spikes the next
// wall puts out by score (the left wall counting the score before its point, the right wall
// the score with it), and the spike walls' shuffle and slides.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/GameStatics.h"
#include "support/SpikesScena.h"

using namespace engine;
using spikes_test::Spikes;

namespace {

struct Zidovi : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Spikes s{e};
};

TEST_F(Zidovi, TheTableOfSpikesAndSpeedsByScore) {
    struct Red { int skor, prepreka; float brzina; };
    for (auto [skor, prepreka, brzina] : {Red{0, 1, 3}, {1, 1, 3}, {2, 2, 3}, {5, 2, 3}, {6, 3, 3}, {10, 3, 3}, {11, 4, 3},
                                         {15, 4, 3}, {26, 6, 3.25f}, {30, 6, 3.25f}, {31, 7, 3.5f}, {50, 7, 3.5f},
                                         {51, 8, 3.75f}, {75, 8, 3.75f}, {76, 8, 4}, {500, 8, 4}}) {
        const auto iz = KontrolaRibe::izborZaSkor(skor, [] { return -1; });
        EXPECT_EQ(iz.prepreka, prepreka) << skor;
        EXPECT_FLOAT_EQ(iz.brzina, brzina) << skor;
    }
    for (int skor : {16, 25}) EXPECT_EQ(KontrolaRibe::izborZaSkor(skor, [] { return 5; }).prepreka, 5);
    // In the scene the band 16 ... 25 draws both 5 and 6, and nothing else.
    std::set<int> izvuceno;
    for (int i = 0; i < 60; ++i) {
        s.riba->progress = 20;
        s.dodir("levo");
        izvuceno.insert(s.prepreke->brojPreprekaDesno);
    }
    EXPECT_EQ(izvuceno, (std::set<int>{5, 6}));
}

TEST_F(Zidovi, TheLeftWallChoosesFromTheScoreBeforeItsPointTheRightWallFromTheNewOne) {
    struct Slucaj { const char* zid; int skor; int prepreka; float brzXosa; };
    for (auto c : {Slucaj{"levo", 1, 1, 3}, {"desno", 1, 2, -3}, {"levo", 5, 2, 3}, {"desno", 5, 3, -3},
                   {"levo", 25, 6, 3}, {"desno", 25, 6, -3.25f}, {"levo", 75, 8, 3.75f}, {"desno", 75, 8, -4}}) {
        s.uIgri(c.skor);
        s.riba->brzXosa = c.zid == std::string("levo") ? -3.5f : 3.5f;  // chosen at the wall before
        s.dodir(c.zid);
        const bool levo = c.zid == std::string("levo");
        EXPECT_EQ(s.riba->progress, c.skor + 1) << c.zid << c.skor;
        if (c.skor != 25 || !levo) {  // 16 ... 25 draws 5 or 6
            EXPECT_EQ(levo ? s.prepreke->brojPreprekaDesno : s.prepreke->brojPreprekaLevo, c.prepreka) << c.zid << c.skor;
        }
        EXPECT_FLOAT_EQ(s.riba->brzXosa, c.brzXosa) << c.zid << c.skor;
        // The bounce itself uses the speed chosen at the wall before, away from this wall.
        EXPECT_FLOAT_EQ(s.telo->velocity.x, levo ? 3.5f : -3.5f) << c.zid << c.skor;
        EXPECT_FLOAT_EQ(s.telo->velocity.y, 2);
        EXPECT_EQ(s.anim->getBool("pticaLevo"), levo);
    }
}

TEST_F(Zidovi, TheNewWallsSpikesSlideOutAfterTheOldWallsWentIn) {
    s.prepreke->kolikoPreprekaLevo(4);
    s.sekunde(0.5);
    ASSERT_EQ(s.vani(false), 4);
    s.prepreke->kolikoPreprekaDesno(3);
    s.korak(2);
    EXPECT_EQ(s.prepreke->brojPreprekaDesno, 3);
    EXPECT_EQ(s.vani(true), 0);  // still waiting their turn
    s.sekunde(0.4);
    EXPECT_EQ(s.vani(false), 0);
    EXPECT_EQ(s.vani(true), 3);
    // Those out are the first three of the wall's new order, which holds each spike once.
    const auto& red = PreprekeLevoDesno::nizindekasaDesno;
    std::vector<int> redosled(red.begin(), red.begin() + scenes::spikes::kBodlji);
    std::sort(redosled.begin(), redosled.end());
    for (int i = 0; i < scenes::spikes::kBodlji; ++i) EXPECT_EQ(redosled[size_t(i)], i);
    for (int i = 0; i < 3; ++i) {
        const GameObject* b = s.prepreke->preprekeDesno[size_t(red[size_t(i)])].get();
        EXPECT_NEAR(b->localPosition().x, scenes::spikes::kZid, 1e-3f);
    }
}

TEST_F(Zidovi, AWallNeverPutsOutMoreSpikesThanItHas) {
    s.prepreke->kolikoPreprekaDesno(40);
    s.sekunde(0.5);
    EXPECT_EQ(s.prepreke->brojPreprekaDesno, scenes::spikes::kBodlji);
    EXPECT_EQ(s.vani(true), scenes::spikes::kBodlji);
    s.prepreke->kolikoPreprekaLevo(-2);
    s.sekunde(0.5);
    EXPECT_EQ(s.vani(true), 0);
    EXPECT_EQ(s.vani(false), 0);
}

TEST_F(Zidovi, AfterTheGameIsOverWallsNoLongerScore) {
    s.uIgri(3);
    s.dodir("Prepreka0");
    s.dodir("levo");
    s.dodir("desno");
    EXPECT_EQ(s.riba->progress, 3);
}

}  // namespace
