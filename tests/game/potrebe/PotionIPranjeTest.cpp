// Washing and meals, the food operations of the other rooms, and sleep: the light at full, the
// first night and the potion.
#include <gtest/gtest.h>

#include "game/pet/KontrolaMacke.h"
#include "game/potrebe/PotrebeScena.h"

using namespace engine;
using namespace potrebe;
using KM = KontrolaMacke;

namespace {

TEST(KontrolaEnergijaKupatilo, TheFirstWashFillsHalfTheGapTheNextFillsItUp) {
    struct Slucaj {
        int pocetak, prvoPranje;
    } slucajevi[] = {{40, 70}, {10, 55}, {0, 50}, {98, 99}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.pocetak);
        Scena sc;
        sc.sacuvano({50, 50, 50, 50, s.pocetak});
        sc.napravi();
        KM::DaLiJeUKupatilo = true;
        sc.dugmici->sendMessage("IzracnajEnergijuKupatila");
        sc.doSekunde(20);
        EXPECT_EQ(sc.nivo(Kupanje), s.pocetak);  // in the bathroom nothing moves until the washing
        KM::DaLiJeOkupana = true;
        while (KM::DaLiJeOkupana && sc.e.time().time() < 200) sc.frejm();
        sc.proveriPrikaz(Kupanje, s.prvoPranje);
        EXPECT_EQ(KM::TraziDaSeKupa, s.prvoPranje < 50);
        KM::DaLiJeOkupana = true;
        while (KM::DaLiJeOkupana && sc.e.time().time() < 400) sc.frejm();
        sc.proveriPrikaz(Kupanje, 100);
        EXPECT_FALSE(KM::TraziDaSeKupa);
        sc.doSekunde(sc.e.time().time() + 20);
        EXPECT_EQ(sc.nivo(Kupanje), 100);
    }
}

TEST(KontrolaEnergijaKupatilo, AMealCostsCleanlinessAtOnce) {
    struct Slucaj {
        int pre, kolicina, posle;
        bool prljava;
        int poruka;
    } slucajevi[] = {{15, 20, 0, true, 1}, {70, 20, 50, false, 1}, {60, 20, 40, true, 1},
                     {60, 0, 60, false, 0}, {60, -5, 60, false, 0}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.pre) + " - " + std::to_string(s.kolicina));
        Scena sc;
        sc.sacuvano({50, 50, 50, 50, s.pre});
        sc.napravi();
        sc.ke->UmanjiEnergijuKupatiloInstant(s.kolicina);
        sc.proveriPrikaz(Kupanje, s.posle);
        EXPECT_EQ(KM::TraziDaSeKupa, s.prljava);
        EXPECT_EQ(sc.macka->count("PodesiDaLiJePrljava"), s.poruka);
    }
    // Without the pet controller in the scene the loss still counts.
    Scena sc;
    sc.sacuvano({50, 50, 50, 50, 70});
    sc.napravi();
    sc.macka->gameObject().setActive(false);
    sc.ke->UmanjiEnergijuKupatiloInstant(20);
    EXPECT_EQ(sc.sacuvan(Kupanje), 50);
    EXPECT_TRUE(sc.macka->empty());
}

TEST(KontrolaEnergijaKuhinja, FoodOperationsForTheOtherRooms) {
    Scena sc;
    sc.sacuvano({50, 50, 50, 60, 50});
    sc.napravi();
    EXPECT_EQ(sc.ke->GetEnergijaKuhinjaPercent(), 60);
    EXPECT_TRUE(sc.ke->IsEnergijaKuhinjaBelow(61));
    EXPECT_FALSE(sc.ke->IsEnergijaKuhinjaBelow(60));
    EXPECT_EQ(sc.ke->ConsumeEnergijaKuhinja(0), 60);
    EXPECT_EQ(sc.ke->ConsumeEnergijaKuhinja(-10), 60);
    EXPECT_EQ(sc.ke->ConsumeEnergijaKuhinja(15), 45);
    sc.proveriPrikaz(Hrana, 45);
    EXPECT_TRUE(KM::GladnaMacka);
    EXPECT_EQ(KM::kolikoDaJede, 4);  // trunc(69.5 / 15)
    EXPECT_EQ(sc.ke->ConsumeEnergijaKuhinja(500), 0);
    sc.proveriPrikaz(Hrana, 0);
    // Nothing wired: the level and the store still follow.
    Scena gola;
    gola.sacuvano({});
    gola.napravi();
    gola.ke->kuhinjaCutof.reset();
    gola.ke->energijaKuhinjaText = nullptr;
    gola.ke->ikoniceKuhinja.clear();
    EXPECT_EQ(gola.ke->ConsumeEnergijaKuhinja(5), 45);
    EXPECT_EQ(gola.sacuvan(Hrana), 45);
}

// ---------------------------------------------------------------- sleep, light and potion

TEST(KontrolaEnergijaSpavanje, ReachingFullWakesTheCatOncePerReach) {
    Scena sc;
    sc.sacuvano({97, 50, 50, 50, 50});
    sc.napravi();
    KM::DaliSpava = true;
    sc.doSekunde(20);
    sc.proveriPrikaz(Spavanje, 100);
    EXPECT_FALSE(KM::DaLiHoceDaSpava);
    EXPECT_EQ(sc.glavni->count("UpaliSvetlo"), 1);  // the later ticks at 100 stay quiet

    // Awake it drops below 100; asleep again it climbs back and wakes the cat again.
    sc.doSekunde(21);  // wake between due seconds of the drain, so it has one step to wait
    KM::DaliSpava = false;
    sc.doSekunde(30);
    EXPECT_EQ(sc.nivo(Spavanje), 99);
    KM::DaliSpava = true;
    sc.doSekunde(40);
    EXPECT_EQ(sc.nivo(Spavanje), 100);
    EXPECT_EQ(sc.glavni->count("UpaliSvetlo"), 2);
}

TEST(KontrolaEnergijaSpavanje, TheFirstNightEasesTowardsFullWithoutStoring) {
    Scena sc;
    sc.sacuvano({35, 50, 50, 50, 50});
    sc.napravi();
    KontrolaEnergija::tutorijalUklj = true;
    KM::DaliSpava = true;
    sc.doSekunde(15);
    EXPECT_GT(sc.nivo(Spavanje), 100);
    EXPECT_LT(sc.nivo(Spavanje), 101);
    EXPECT_EQ(sc.tekst[Spavanje]->text, "100%");
    EXPECT_TRUE(sc.fino(Spavanje));
    EXPECT_EQ(sc.sacuvan(Spavanje), 35);
    EXPECT_EQ(sc.glavni->count("UpaliSvetlo"), 1);
}

TEST(KontrolaEnergijaSpavanje, APotionApproaches101AndItsLastFrameShowsAndStores100) {
    for (bool spava : {false, true}) {
        SCOPED_TRACE(spava ? "asleep" : "awake");
        Scena sc;
        sc.sacuvano({40, 50, 50, 50, 50});
        sc.napravi();
        KM::DaliSpava = spava;
        sc.doSekunde(1.0);  // past the first due second, so only the potion moves the level
        sc.dugmici->sendMessage("PopioPotionSpavacaSoba");
        EXPECT_TRUE(sc.e.log().contains("Nova Energija SPavaca soba je " + std::to_string(int(sc.nivo(Spavanje)))));
        float bilo = sc.nivo(Spavanje);
        int frejmova = 0;
        while (sc.nivo(Spavanje) < 100 && frejmova < 200) {
            sc.frejm();
            ++frejmova;
            if (sc.nivo(Spavanje) < 100) {
                EXPECT_GT(sc.nivo(Spavanje), bilo);
                bilo = sc.nivo(Spavanje);
                EXPECT_EQ(sc.glavni->count("UpaliSvetlo"), 0);
            }
        }
        EXPECT_LT(frejmova, 30);  // a potion works within seconds
        EXPECT_EQ(sc.nivo(Spavanje), 100.0f);  // the last frame: 101, then down by one
        sc.proveriPrikaz(Spavanje, 100);
        EXPECT_EQ(sc.glavni->count("UpaliSvetlo"), spava ? 1 : 0);
        sc.doSekunde(sc.e.time().time() + 12);
        if (spava) {
            EXPECT_EQ(sc.nivo(Spavanje), 100);
            EXPECT_EQ(sc.glavni->count("UpaliSvetlo"), 1);
        } else {
            EXPECT_EQ(sc.nivo(Spavanje), 99);  // the potion is over: the drain goes on
        }
    }
}

}  // namespace
