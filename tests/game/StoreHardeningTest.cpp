// What the game keeps in the store, against kills, a second process and values at the edges
// of their range: the first-run block lands whole or not at all, potion grants from two
// processes add up, counters stop at their maximum and need levels read back within 0 to 100.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/Potioni.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"
#include "game/start/StoredTime.h"
#include "game/start/prvaScena.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct TempStore {
    support::TempDir dir{"purr-store"};
    fs::path file = dir / "prefs.sqlite";
};

// A wall clock that kills its process the `killAt`-th time it is read (0: never).
class KillingClock : public ManualWallClock {
public:
    explicit KillingClock(int killAt) : killAt_(killAt) {}
    int64_t utcTicks() const override {
        if (++reads_ == killAt_) ::kill(::getpid(), SIGKILL);
        return ManualWallClock::utcTicks();
    }

private:
    int killAt_;
    mutable int reads_ = 0;
};

// The start-up routine on the store in `file`, as a launch runs it.
void launch(const fs::path& file, int killAtClockRead = 0) {
    Engine e;
    e.setWallClock(std::make_unique<KillingClock>(killAtClockRead));
    e.setPrefs(std::make_unique<Preferences>(file, &e.log()));
    e.createObject("prvaScena").addComponent<prvaScena>().PodesiNaPocetku();
}

}  // namespace

// A kill while the first run writes its values (here at the third of the five time stamps)
// leaves nothing of it: the next launch is a first run again and shows the first-run needs.
TEST(StoreHardening, AKillDuringTheFirstRunLeavesNoHalfWrittenValues) {
    TempStore s;
    auto killed = testsupport::runChild([&] {
        launch(s.file, /*killAtClockRead=*/3);
        return 0;
    });
    ASSERT_TRUE(killed.killed()) << killed.status << killed.stderrText;
    {
        Preferences p(s.file, nullptr);
        EXPECT_FALSE(p.hasKey("PrviPut"));
        EXPECT_FALSE(p.hasKey("EnergijaSpavacaSoba"));
    }
    KontrolaEnergija::tutorijalUklj = false;
    launch(s.file);
    Preferences p(s.file, nullptr);
    const int needs[] = {Kljuc::EnergijaSpavacaSoba.get(p), Kljuc::EnergijaSobaIgra.get(p),
                         Kljuc::EnergijaSobaDress.get(p), Kljuc::EnergijaKuhinja.get(p),
                         Kljuc::EnergijaKupatilo.get(p)};
    EXPECT_EQ(std::vector<int>(std::begin(needs), std::end(needs)), (std::vector<int>{35, 35, 35, 40, 35}));
    EXPECT_EQ(p.getInt("rate"), 1);
    EXPECT_TRUE(KontrolaEnergija::tutorijalUklj);
    KontrolaEnergija::tutorijalUklj = false;
}

// Two processes granting potions at once (rewarded videos from the dialog and from the host):
// every grant counts.
TEST(StoreHardening, PotionGrantsFromTwoProcessesAllCount) {
    TempStore s;
    { Preferences(s.file, nullptr).setInt("kolicinaPotoins", 1); }
    constexpr int kEach = 100;
    const auto statuses = testsupport::raceChildren(2, [&](int) {
        Engine e;
        e.setPrefs(std::make_unique<Preferences>(s.file, &e.log()));
        auto& bridge = e.createObject("Komunikacija").addComponent<Komunikacija>();
        for (int i = 0; i < kEach; ++i) {
            if (i % 2) Potioni::dodaj(e.prefs());
            else bridge.OdgledaoVideoReklame();
        }
        return e.prefs().waitingWrites() == 0 ? 0 : 1;
    });
    ASSERT_EQ(statuses.size(), 2u);
    for (int status : statuses) EXPECT_TRUE(testsupport::exitedWith(status, 0)) << status;
    Komunikacija::resetStatics();
    EXPECT_EQ(Preferences(s.file, nullptr).getInt("kolicinaPotoins"), 1 + 2 * kEach);
}

// Counters at the top of the int range stay there; drinking from the top takes one.
TEST(StoreHardening, CountersStopAtTheirMaximum) {
    Preferences p;
    p.setInt("kolicinaPotoins", INT_MAX);
    EXPECT_EQ(Potioni::dodaj(p), INT_MAX);
    EXPECT_EQ(p.getInt("kolicinaPotoins"), INT_MAX);
    EXPECT_EQ(Potioni::popij(p), INT_MAX - 1);

    TempStore s;
    {
        Preferences f(s.file, nullptr);
        f.setString("PrviPut", "sad");
        f.setInt("rate", INT_MAX);
    }
    launch(s.file);
    Preferences f(s.file, nullptr);
    EXPECT_EQ(f.getInt("rate"), INT_MAX);
    EXPECT_EQ(f.getInt("sesija"), INT_MAX);
    EXPECT_EQ(IntPref::saturatingAdd(INT_MIN, -1), INT_MIN);
}

// Need levels stored outside 0 to 100 (a file edited by hand) are read within it, so the needs
// model starts, catches up and drains from sane levels.
TEST(StoreHardening, NeedLevelsAreReadWithinTheirRange) {
    struct Case {
        int stored, read;
    };
    for (const Case c : {Case{INT_MAX, 100}, Case{INT_MIN, 0}, Case{101, 100}, Case{-1, 0}, Case{57, 57}}) {
        SCOPED_TRACE(c.stored);
        KontrolaMacke::resetStatics();
        KontrolaEnergija::resetStatics();
        Engine e;
        auto clock = std::make_unique<ManualWallClock>(DateTime::fromCivil(2026, 6, 15, 12, 0, 0), 0);
        const std::string hourAgo = StoredTime::encode(clock->now().addSeconds(-3600), 0);
        e.setWallClock(std::move(clock));
        for (const IntPref* k : {&Kljuc::EnergijaSpavacaSoba, &Kljuc::EnergijaSobaIgra, &Kljuc::EnergijaSobaDress,
                                  &Kljuc::EnergijaKuhinja, &Kljuc::EnergijaKupatilo})
            e.prefs().setInt(k->key, c.stored);
        for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress",
                              "StaroVremeKuhinja", "StaroVremeKupatilo"})
            e.prefs().setString(k, hourAgo);
        EXPECT_EQ(Kljuc::EnergijaKuhinja.get(e.prefs()), c.read);
        auto& needs = e.createObject("Dugmici").addComponent<KontrolaEnergija>();
        for (int i = 0; i < 120; ++i) e.step(0.25f);
        for (float level : {needs.energijaSpavacaSobaNivo(), needs.energijaSobaIgraNivo(),
                            float(needs.energijaSobaDressNivo()), needs.energijaKuhinjaNivo(),
                            float(needs.energijaKupatiloNivo())}) {
            EXPECT_GE(level, 0.0f);
            EXPECT_LE(level, 100.0f);
        }
    }
    KontrolaMacke::resetStatics();
    KontrolaEnergija::resetStatics();
}
