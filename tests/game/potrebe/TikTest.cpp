// The running ticks: each need drains once per its period, rises while its room cares for the
// cat, and holds while game time stands still.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "game/pet/KontrolaMacke.h"
#include "game/potrebe/PotrebeScena.h"

using namespace engine;
using namespace potrebe;
using KM = KontrolaMacke;

namespace {

TEST(KontrolaEnergijaTick, EachNeedDropsOncePerItsOwnPeriod) {
    // Periods 10, 12, 20, 8 and 15 s: the counter, rounded half to even, reaches a multiple
    // k*p at k*p - 0.5 (or just after it when that half rounds the other way).
    Scena sc;
    sc.sacuvano({});
    sc.napravi();
    for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.nivo(p), 50) << kKljuc[p];  // not on the first frame
    float period[] = {10, 12, 20, 8, 15};
    std::array<std::vector<double>, 5> padovi;
    std::array<float, 5> bilo{50, 50, 50, 50, 50};
    while (sc.e.time().time() < 41) {
        sc.frejm();
        for (int p = 0; p < 5; ++p) {
            if (sc.nivo(p) != bilo[size_t(p)]) {
                EXPECT_EQ(sc.nivo(p), bilo[size_t(p)] - 1) << kKljuc[p];
                padovi[size_t(p)].push_back(sc.e.time().time());
                bilo[size_t(p)] = sc.nivo(p);
            }
        }
    }
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(kKljuc[p]);
        int ocekivano = int(std::floor((41 + 0.5) / period[p]));
        ASSERT_EQ(padovi[size_t(p)].size(), size_t(ocekivano));
        for (int k = 0; k < ocekivano; ++k) {
            double kada = padovi[size_t(p)][size_t(k)];
            EXPECT_GE(kada, (k + 1) * period[p] - 0.5);
            EXPECT_LE(kada, (k + 1) * period[p] - 0.5 + Scena::dt);
        }
        sc.proveriPrikaz(p, int(bilo[size_t(p)]));
    }
    EXPECT_EQ(sc.nivo(Hrana), 45);  // 7.5, 15.5, 23.5, 31.5, 39.5
}

TEST(KontrolaEnergijaTick, NothingDropsInTheFirstThreeSecondsEvenWhenEveryFrameIsDue) {
    Scena sc;
    sc.periodi.spavanjeDole = sc.periodi.igraDole = sc.periodi.dressDole = sc.periodi.hranaDole =
        sc.periodi.kupanjeDole = 1;
    sc.sacuvano({});
    sc.napravi();
    sc.doSekunde(3.0);
    for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.nivo(p), 50) << kKljuc[p];
    sc.doSekunde(3.5);
    for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.nivo(p), 49) << kKljuc[p];
}

TEST(KontrolaEnergijaTick, PausedGameTimeHoldsTheNeeds) {
    Scena sc;
    sc.sacuvano({});
    sc.napravi();
    sc.e.time().setTimeScale(0);
    sc.frejm(400);  // 50 s of frames with the game frozen
    for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.nivo(p), 50) << kKljuc[p];
}

TEST(KontrolaEnergijaTick, StrokingRaisesPlayOncePerItsPeriod) {
    Scena sc;
    sc.sacuvano({50, 47, 50, 50, 50});
    sc.napravi();
    KM::SobaZaIgruiKadJeMazis = true;
    sc.doSekunde(13);  // up at the counter's 0 (the next frame), 3, 6, 9 and 12
    sc.proveriPrikaz(Igra, 52);
    EXPECT_FALSE(KM::hoceDaseIgra);
    KM::SobaZaIgruiKadJeMazis = false;  // the drain takes over: next due when the counter reads 24
    sc.doSekunde(23.375);
    EXPECT_EQ(sc.nivo(Igra), 52);
    sc.doSekunde(23.5);
    EXPECT_EQ(sc.nivo(Igra), 51);
}

TEST(KontrolaEnergijaTick, ANewOutfitRaisesDressingOnEveryFrameOfTheDueSecond) {
    Scena sc;
    sc.sacuvano({50, 50, 40, 50, 50});
    sc.napravi();
    KM::DaLiJeUDressUPSoba = true;
    sc.doSekunde(30);
    EXPECT_EQ(sc.nivo(Dress), 40);  // in the room without a change: neither drain nor gain
    KM::DaLiJePromenioJednuKombinaciju = true;
    sc.doSekunde(31.375);           // the counter reads 30 and 31: not due with period 4
    EXPECT_EQ(sc.nivo(Dress), 40);
    sc.doSekunde(32.5);             // the counter reads 32 from 31.5 to 32.5: nine frames
    sc.proveriPrikaz(Dress, 49);
    EXPECT_TRUE(KM::HoceDaSePreslvlaci);
    sc.doSekunde(35.375);
    EXPECT_EQ(sc.nivo(Dress), 49);  // quiet between due seconds
    sc.doSekunde(36.5);
    sc.proveriPrikaz(Dress, 58);
    EXPECT_FALSE(KM::HoceDaSePreslvlaci);
}

TEST(KontrolaEnergijaTick, AMealCountsTenOnTheNextDueFrame) {
    struct Slucaj {
        int pre, posle, zalogaja;
        bool gladna;
    } slucajevi[] = {{30, 40, 4, true}, {50, 60, 3, false}, {95, 100, 0, false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.pre);
        Scena sc;
        sc.sacuvano({50, 50, 50, s.pre, 50});
        sc.napravi();
        sc.doSekunde(1.0);  // the counter reads 1: the food-up tick (every 2 s) is not due
        KM::Kuhinja = true;
        KM::PojeoHranu = true;
        sc.frejm();
        EXPECT_EQ(sc.nivo(Hrana), s.pre);
        sc.doSekunde(1.625);  // reads 2
        sc.proveriPrikaz(Hrana, s.posle);
        EXPECT_FALSE(KM::PojeoHranu);
        EXPECT_EQ(KM::kolikoDaJede, s.zalogaja);
        EXPECT_EQ(KM::GladnaMacka, s.gladna);
        sc.doSekunde(20);
        EXPECT_EQ(sc.nivo(Hrana), s.posle);  // one meal, ten points; no drain in the kitchen
    }
}

TEST(KontrolaEnergijaTick, CleanlinessFallingBelowFiftyAsksForTheDirtyLookOnce) {
    Scena sc;
    sc.periodi.kupanjeDole = 2;
    sc.sacuvano({50, 50, 50, 50, 52});
    sc.napravi();
    sc.doSekunde(4.0);  // 51, 50
    EXPECT_EQ(sc.nivo(Kupanje), 50);
    EXPECT_FALSE(KM::TraziDaSeKupa);
    EXPECT_EQ(sc.macka->count("PodesiDaLiJePrljava"), 0);
    sc.doSekunde(10.0);  // 49, 48, 47
    EXPECT_EQ(sc.nivo(Kupanje), 47);
    EXPECT_TRUE(KM::TraziDaSeKupa);
    EXPECT_EQ(sc.macka->count("PodesiDaLiJePrljava"), 1);
}

}  // namespace
