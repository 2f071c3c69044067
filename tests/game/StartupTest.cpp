// The first run and later launches, as the start scene plays them.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/start/Kljucevi.h"
#include "game/start/StoredTime.h"
#include "scenes/Scenes.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

// The engine lives for the whole test, so preferences written by one launch are there for the
// next. The clock is set by hand, which makes the stored times predictable.
struct Launch : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    ManualWallClock* clock = nullptr;
    void SetUp() override {
        clock = &support::manualWallClock(e, DateTime::fromCivil(2026, 3, 1, 9, 15, 0), 60);
        scenes::registerAll(e);
    }
    void launch() {
        e.scenes().load("prvaScena");
        e.step(1.0f / 60);
    }
    Preferences& p() { return e.prefs(); }
};

}  // namespace

TEST_F(Launch, FreshInstallWritesTheFirstRunValues) {
    launch();
    EXPECT_EQ(p().getString("PrviPut"), "sad");
    // Keys are case-sensitive: this integer is a separate entry from the string `PrviPut` above.
    EXPECT_EQ(p().getInt("prviput"), 1);
    EXPECT_EQ(p().getInt("rate"), 1);
    EXPECT_EQ(p().getString("jezik"), "Engleski");
    EXPECT_EQ(p().getInt("EnergijaSpavacaSoba"), 35);
    EXPECT_EQ(p().getInt("EnergijaSobaIgra"), 35);
    EXPECT_EQ(p().getInt("EnergijaSobaDress"), 35);
    EXPECT_EQ(p().getInt("EnergijaKuhinja"), 40);
    EXPECT_EQ(p().getInt("EnergijaKupatilo"), 35);
    EXPECT_EQ(p().getInt("naocare"), -1);
    EXPECT_EQ(p().getString("OstavljenDaSpava"), "ne");
    EXPECT_EQ(p().getInt("kolicinaPotoins"), 1);
    // The first run leaves the session count out; it first appears on the second launch, already
    // at 2.
    EXPECT_FALSE(p().hasKey("sesija"));
    EXPECT_TRUE(KontrolaEnergija::tutorijalUklj);
    for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress", "StaroVremeKuhinja",
                          "StaroVremeKupatilo"}) {
        auto t = StoredTime::decode(p().getString(k), *clock);
        ASSERT_TRUE(t) << k;
        EXPECT_EQ(t->toString(), "2026-03-01 09:15:00") << k;
        EXPECT_EQ(p().typeOf(k), Preferences::Type::String);
    }
    // Twelve values and five time stamps make 17, so a key added to the first run must be counted
    // here as well.
    EXPECT_EQ(p().all().size(), 17u);
}

TEST_F(Launch, LaterLaunchesCountAndKeepSpentPotions) {
    launch();
    // The first launch switched this static on. Clearing it by hand lets the check below show that
    // a later launch doesn't switch it on again.
    KontrolaEnergija::tutorijalUklj = false;
    // Zero is a stored value, not a missing key, so the next launch must leave it alone instead of
    // granting the first potion again.
    p().setInt("kolicinaPotoins", 0);
    launch();  // the start scene again, as from a mini-game's end screen or a new launch
    EXPECT_EQ(p().getInt("rate"), 2);
    EXPECT_EQ(p().getInt("sesija"), 2);
    EXPECT_EQ(p().getInt("kolicinaPotoins"), 0);
    EXPECT_FALSE(KontrolaEnergija::tutorijalUklj);
    launch();
    EXPECT_EQ(p().getInt("rate"), 3);
    EXPECT_EQ(p().getInt("sesija"), 3);
}

TEST_F(Launch, AMissingPotionKeyIsRecreatedOnEveryRunButNothingElse) {
    // This key alone makes the launch count as a later one, so the first-run values are skipped.
    // With no stored `rate`, counting starts from nothing and gives 1, and `sesija` follows it.
    p().setString("PrviPut", "sad");  // a store partly cleared by the platform
    launch();
    EXPECT_EQ(p().getInt("kolicinaPotoins"), 1);
    EXPECT_EQ(p().getInt("rate"), 1);
    EXPECT_EQ(p().getInt("sesija"), 1);
    EXPECT_FALSE(p().hasKey("EnergijaKuhinja"));
    EXPECT_EQ(Kljuc::EnergijaKuhinja.get(p()), 40);  // readers fall back to the catalogue
    // A reader may bring its own fallback: the missing key reads 100 here, although a first run
    // would have stored 35.
    EXPECT_EQ(Kljuc::EnergijaKupatilo.get(p(), Kljuc::EnergijaKupatiloZaMacku), 100);
}
