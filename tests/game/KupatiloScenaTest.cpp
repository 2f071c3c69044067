// The bathroom as the player meets it in the main scene: the real cat with its flies, the real
// sponge, shower and water, and the cleanliness need.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/Kupatilo.h"
#include "game/start/ZvuciSve.h"
#include "scenes/Scenes.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;
using KM = KontrolaMacke;

namespace {

const float kZ = -10 + Kupatilo::kDubina;

struct KupatiloScena : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};

    void SetUp() override {
        support::manualWallClock(e, DateTime::fromCivil(2026, 12, 23, 15, 0, 0), 60);
        scenes::registerAll(e);
    }
    // A later launch with every need at 80 but cleanliness at `cistoca`, saved just now; then
    // into the bathroom.
    void otvori(int cistoca) {
        support::laterLaunch(e);
        support::storeNeeds(e.prefs(), {80, 80, 80, 80, cistoca});
        support::storeSaveStamps(e);
        e.scenes().load("glavna");
        drive.frames(2);
        drive.advance(3.0);
        std::string zasto;
        ASSERT_TRUE(drive.tap("DugmeKupatilo", &zasto)) << zasto;
        drive.advance(0.5);
    }
    Vec2 ekran(Vec3 svet) {
        Vec3 s = Camera::main(e)->worldToScreenPoint(svet);
        return {s.x, s.y};
    }
    size_t pena() { return e.findAllWithTag("penatag").size(); }
    int cistoca() { return e.findAny("Dugmici")->getComponent<KontrolaEnergija>()->energijaKupatiloNivo(); }
    int animacija() { return KM::instance->trenutnaAnimacija(); }
    bool zuje() { return e.findAny("ZvuciSve")->getComponent<ZvuciSve>()->Zvuci[ZvuciSve::kZujanjeMuva]->isPlaying(); }

    // Rubs the sponge to and fro over the top of the cat's head for `sekundi`, then lets go.
    void sapunaj(double sekundi) {
        drive.press(*drive.screenPointOf("SundjerKol"));
        const int n = int(sekundi * 60);
        for (int i = 0; i < n; ++i) {
            const float u = float(i) / 60;
            drive.move(ekran({0.22f * std::sin(u * 9), 0.25f + 0.4f * std::sin(u * 4 + 0.7f), kZ}));
        }
        drive.release();
    }
    // Sweeps the shower to and fro above the cat's head for at most `sekundi` (stopping once no
    // foam is left when `doKraja`), then lets go.
    void tusiraj(double sekundi, bool doKraja = true) {
        drive.press(*drive.screenPointOf("Tus"));
        const int n = int(sekundi * 60);
        for (int i = 0; i < n && !(doKraja && pena() == 0); ++i)
            drive.move(ekran({0.9f * std::cos(float(i) / 60 * 4), 2.0f, kZ}));
        drive.release();
    }
};

}  // namespace

TEST_F(KupatiloScena, AShowerWithoutTheSpongeNeverCompletesAWash) {
    otvori(30);
    ASSERT_NE(e.find("Muve"), nullptr);  // a dirty cat has its flies
    drive.advance(0.2);
    EXPECT_TRUE(zuje());
    tusiraj(2.0, false);
    drive.advance(4.0);
    EXPECT_TRUE(e.log().contains(" Zavrsio Tusiranje False"));
    EXPECT_FALSE(e.log().contains(" Zavrsio Tusiranje1"));
    EXPECT_EQ(cistoca(), 30);
    EXPECT_TRUE(KM::TraziDaSeKupa);
    EXPECT_NE(e.find("Muve"), nullptr);
    EXPECT_TRUE(zuje());
}

TEST_F(KupatiloScena, TheCleanlinessNeedRisesWhileWashingAndTheWashFillsIt) {
    otvori(20);
    sapunaj(1.5);
    ASSERT_GT(pena(), 20u);
    EXPECT_TRUE(KM::ImaPenu);
    // Let go of the sponge: the need rises, halfway to full in this visit, then waits.
    EXPECT_TRUE(KM::DaLiJeOkupana);
    drive.advance(8.0);
    EXPECT_EQ(cistoca(), 60);
    EXPECT_EQ(e.prefs().getInt("EnergijaKupatilo", 0), 60);
    EXPECT_FALSE(KM::DaLiJeOkupana);
    EXPECT_NE(e.find("Muve"), nullptr);

    // Rinsed and let go: the wash is done, the flies go, the cat shakes and the need fills.
    tusiraj(8.0);
    EXPECT_EQ(pena(), 0u);
    EXPECT_FALSE(KM::ImaPenu);
    EXPECT_TRUE(e.log().contains(" Zavrsio Tusiranje1"));
    drive.advance(0.1);
    EXPECT_EQ(animacija(), 17);
    EXPECT_EQ(e.find("Muve"), nullptr);
    EXPECT_FALSE(zuje());
    EXPECT_FALSE(KM::TraziDaSeKupa);
    drive.advance(8.0);
    EXPECT_EQ(cistoca(), 100);
    EXPECT_EQ(e.prefs().getInt("EnergijaKupatilo", 0), 100);
}

TEST_F(KupatiloScena, ClosingTheBathroomRemovesAllFoam) {
    otvori(40);
    sapunaj(1.0);
    ASSERT_GT(pena(), 0u);
    std::string zasto;
    ASSERT_TRUE(drive.tap("DugmeSobaIgra", &zasto)) << zasto;
    drive.frames(2);
    EXPECT_EQ(e.findAny("Pena(Clone)"), nullptr);
    EXPECT_FALSE(KM::ImaPenu);
    EXPECT_FALSE(KM::DaLiJeUKupatilo);
    // Back in the bathroom the soaping is forgotten: a shower alone does not wash the cat.
    ASSERT_TRUE(drive.tap("DugmeKupatilo", &zasto)) << zasto;
    drive.advance(0.5);
    EXPECT_TRUE(KM::DaLiJeUKupatilo);
    tusiraj(1.0, false);
    EXPECT_EQ(e.log().count(" Zavrsio Tusiranje False"), 1u);
    EXPECT_FALSE(e.log().contains(" Zavrsio Tusiranje1"));
}
