// The main scene as the player meets it: the real cat, its needs and its sounds.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/StoredTime.h"
#include "game/start/ZvuciSve.h"
#include "scenes/Scenes.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

// Fixture that builds a fresh engine and driver for each test and fixes the wall clock at 15:00
// before the scenes are registered. SetUp stops short of loading the main scene, so a test can
// store its own preferences first and then call open(). The helpers look up live scene objects
// without null checks, so they are usable only once open() has run.
struct Glavna : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    ManualWallClock* clock = nullptr;

    void SetUp() override {
        clock = &support::manualWallClock(e, DateTime::fromCivil(2026, 12, 23, 15, 0, 0), 60);
        scenes::registerAll(e);
    }
    // A later launch: first-run values already stored, the first run's flag no longer set.
    void firstRunValues() { support::laterLaunch(e); }
    void open() {
        e.scenes().load("glavna");
        drive.frames(2);
    }
    int animation() { return KontrolaMacke::instance->trenutnaAnimacija(); }
    bool plays(int n) { return e.findAny("ZvuciSve")->getComponent<ZvuciSve>()->Zvuci[size_t(n)]->isPlaying(); }
    // Reads the label the player sees, not the stored number. An unknown need or an unset label
    // gives "(none)", which fails the comparison instead of crashing.
    std::string percent(const char* need) {
        auto* ke = e.findAny("Dugmici")->getComponent<KontrolaEnergija>();
        TextMesh* t = nullptr;
        std::string n = need;
        if (n == "sleep") t = ke->energijaSpavacaSobaText.get();
        if (n == "play") t = ke->energijaSobazaIgranjeText.get();
        if (n == "dress") t = ke->energijaSobaDressText.get();
        if (n == "food") t = ke->energijaKuhinjaText.get();
        if (n == "clean") t = ke->energijaKupatiloText.get();
        return t ? t->text : "(none)";
    }
};

}  // namespace

// The log counts matter as much as the current animation: a tap that lands on the blocked head
// still returns true, so only an unchanged count shows it was ignored.
TEST_F(Glavna, FourthHeadTapMakesTheCatAngryAndBlocksGesturesForOnePointThreeSeconds) {
    std::string why;
    firstRunValues();
    open();
    drive.advance(3.0);
    // Each round lasts 1.65 s, and all three taps must still count towards the fourth.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(drive.tap("GlavaKol", &why)) << why;
        drive.advance(0.05);
        EXPECT_EQ(animation(), 27);
        drive.advance(1.6);
    }
    ASSERT_TRUE(drive.tap("GlavaKol", &why)) << why;
    drive.advance(0.3);
    EXPECT_EQ(animation(), 24);
    EXPECT_TRUE(plays(9));  // the hiss
    EXPECT_EQ(e.log().count("Za animaciju: 27"), 3u);
    EXPECT_EQ(e.log().count("Za animaciju: 24"), 1u);
    // Blocked: a head tap and a swipe do nothing until 1.3 s after the fourth touch.
    ASSERT_TRUE(drive.tap("GlavaKol", &why)) << why;
    drive.press({60, 700});
    drive.move({500, 700});
    drive.release();
    drive.advance(0.1);
    EXPECT_EQ(e.log().count("Za animaciju: 27"), 3u);
    EXPECT_EQ(e.log().count("Za animaciju: 20"), 0u);
    // The advances since the fourth touch now add up to 0.3 + 0.1 + 1.0 = 1.4 s, just past the
    // block. Getting 27 again, not 24, shows that the anger doesn't carry over to the next tap.
    drive.advance(1.0);
    ASSERT_TRUE(drive.tap("GlavaKol", &why)) << why;
    drive.advance(0.05);
    EXPECT_EQ(animation(), 27);
}

// Both drags run the same way, towards smaller y, so the starting point is what decides the
// outcome.
TEST_F(Glavna, VerticalSwipeOnTheHeadDoesNothingButElsewherePlaysTheJump) {
    firstRunValues();
    open();
    drive.advance(3.0);
    Vec2 head = *drive.screenPointOf("GlavaKol");
    drive.press(head);
    drive.move({head.x, head.y - 250});
    drive.release();
    // Longer than the 0.35 s allowed for the jump below, so a late reaction to this swipe would be
    // caught.
    drive.advance(0.5);
    EXPECT_EQ(animation(), 1);
    drive.press({60, 900});  // empty wall beside the needs bar's row? no: beside the cat
    drive.move({60, 600});
    drive.release();
    drive.advance(0.35);
    EXPECT_EQ(animation(), 23);
    EXPECT_TRUE(e.log().contains("SWIPE DOLE"));
}

// The two checks after release, at 0.4 s and 0.6 s, bracket the half second.
TEST_F(Glavna, HoldingTheBellyPurrsAndStopsHalfASecondAfterRelease) {
    firstRunValues();
    open();
    drive.advance(3.0);
    drive.press(*drive.screenPointOf("StomakKol"));
    drive.advance(0.4);
    EXPECT_EQ(animation(), 19);
    EXPECT_TRUE(plays(10));
    EXPECT_TRUE(e.log().contains("Poceo stomak PREDE"));
    drive.release();
    drive.advance(0.4);
    EXPECT_TRUE(plays(10));
    drive.advance(0.2);
    EXPECT_EQ(animation(), 1);
    EXPECT_FALSE(plays(10));
}

TEST_F(Glavna, AnHourAwayDrainsEveryNeedAndASleepingCatRests) {
    struct Case { const char* left; const char* sleep; };
    // Awake, sleep drops by 60/5 = 12, from 35 to 23; left asleep, it climbs to the full 100.
    for (auto c : {Case{"ne", "23%"}, Case{"da", "100%"}}) {
        // Everything is written again in each round, because opening the scene stores the drained
        // levels, such as 10 for food.
        firstRunValues();
        Preferences& p = e.prefs();
        p.setString("OstavljenDaSpava", c.left);
        for (auto [k, v] : {std::pair{"EnergijaSpavacaSoba", 35}, {"EnergijaSobaIgra", 35}, {"EnergijaSobaDress", 35},
                            {"EnergijaKuhinja", 40}, {"EnergijaKupatilo", 35}})
            p.setInt(k, v);
        // 14:00 against the fixture's 15:00 clock makes exactly 60 minutes away.
        std::string hourAgo = StoredTime::encode(DateTime::fromCivil(2026, 12, 23, 14, 0, 0), 60 * 60 * kTicksPerSecond);
        for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress", "StaroVremeKuhinja",
                              "StaroVremeKupatilo"})
            p.setString(k, hourAgo);
        // Must follow the writes above, since the drain is worked out from the stored levels and
        // times as the scene opens.
        open();
        EXPECT_EQ(percent("sleep"), c.sleep) << c.left;
        SCOPED_TRACE(c.left);
        EXPECT_EQ(percent("play"), "20%");   // 35 - 60/4
        EXPECT_EQ(percent("dress"), "29%");  // 35 - 60/10
        EXPECT_EQ(percent("food"), "10%");   // 40 - 60/2
        EXPECT_EQ(percent("clean"), "23%");  // 35 - 60/5
        // The drained level has to reach the preferences too, not just the label.
        EXPECT_EQ(p.getInt("EnergijaKuhinja"), 10);
        e.scenes().load("tekstovi");  // away from the main scene, then the next case
        drive.frames(1);
    }
}
