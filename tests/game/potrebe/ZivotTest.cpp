// The back key, pause and resume, and leaving the main scene.
#include <gtest/gtest.h>

#include "engine/backend/headless/Driver.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/potrebe/PotrebeScena.h"

using namespace engine;
using namespace potrebe;
using KM = KontrolaMacke;

namespace {

// Each case starts a new scene, sets at most one flag, and presses back once. Quitting, the save,
// the stamps and the reminder plan must then all happen together or not at all.
TEST(KontrolaEnergijaZivot, TheBackKeyQuitsOnlyFromThePlainHouse) {
    struct Slucaj {
        const char* ime;
        bool* fleg;
        bool chartboost, izlazi;
    } slucajevi[] = {
        {"nothing open", nullptr, false, true},
        {"play room open", &KM::GlavnaSoba, false, true},
        {"settings", &KM::AktivanSettingsEkran, false, false},
        {"another screen", &KM::aktivnidodatniekrani, false, false},
        {"songs", &KM::MuzickaSoba, false, false},
        {"piano", &KM::klavirSoba, false, false},
        {"an ad covers the game", nullptr, true, false},
        {"an ad over the settings", &KM::AktivanSettingsEkran, true, false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        Scena sc;
        Driver drive(sc.e, Scena::dt);
        sc.sacuvano({});
        sc.napravi();
        // Moves now away from the stamps sacuvano wrote; otherwise the stamp check below would
        // match even without a save.
        sc.sat->advance(300);
        if (s.fleg) *s.fleg = true;
        Komunikacija::Chartboost = s.chartboost;
        drive.key("back");
        EXPECT_EQ(sc.e.quitRequested(), s.izlazi);
        // The line is logged whether or not the key quits.
        EXPECT_EQ(sc.e.log().count("********** "), 1u);
        EXPECT_EQ(sc.komunikacija->count("SkloniChartboost"), s.chartboost ? 1 : 0);
        EXPECT_EQ(sc.komunikacija->count("ObrisiStareNotif"), s.izlazi ? 1 : 0);
        bool sacuvano = sc.e.log().contains(" Izalimz iz Igre osavljen da spava  ne energija je 50");
        EXPECT_EQ(sacuvano, s.izlazi);
        EXPECT_EQ(sc.vreme(Spavanje) == sc.sat->now(), s.izlazi);
        EXPECT_EQ(!sc.ke->poslednjiPlan().empty(), s.izlazi);
    }
    Scena sc;
    Driver drive(sc.e, Scena::dt);
    sc.sacuvano({});
    sc.napravi();
    KM::GlavnaSoba = true;
    KM::MuzickaSoba = true;
    drive.key("back");
    // Two flags are set and two True values are printed; the loop above checks only the start of
    // this line.
    EXPECT_TRUE(sc.e.log().contains("********** False False True True"));
}

// Both runs must save the sleep flag and the stamps; only the run without a requested ad may clear
// and plan the reminders.
TEST(KontrolaEnergijaZivot, PauseSavesAndPlansTheRemindersUnlessAnAdWasAskedFor) {
    for (bool reklama : {false, true}) {
        SCOPED_TRACE(reklama ? "ad requested" : "player left");
        Scena sc;
        sc.sacuvano({}, 0, "ne");
        sc.napravi();
        sc.sat->advance(600);
        // Set after start-up, so the "da" below can only come from the pause, as "ne" was stored
        // before.
        KM::DaliSpava = true;
        Komunikacija::pozvaneReklame = reklama;
        sc.e.setPaused(true);
        EXPECT_EQ(sc.e.prefs().getString("OstavljenDaSpava"), "da");
        EXPECT_TRUE(sc.e.log().contains(" Izalimz iz Igre osavljen da spava  da energija je 50"));
        for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.vreme(p), sc.sat->now()) << kVremena[p];
        EXPECT_EQ(sc.komunikacija->count("ObrisiStareNotif"), reklama ? 0 : 1);
        EXPECT_EQ(sc.ke->poslednjiPlan().empty(), reklama);
        EXPECT_EQ(sc.e.log().contains(" Notifikacija za nekoliko dana "), !reklama);
        sc.e.setPaused(false);
        // The flag was already false in the first run, so only the ad run shows that resuming
        // clears it.
        EXPECT_FALSE(Komunikacija::pozvaneReklame);
    }
}

TEST(KontrolaEnergijaZivot, ResumeRereadsAndCatchesUp) {
    for (bool spava : {false, true}) {
        SCOPED_TRACE(spava ? "left asleep" : "left awake");
        Scena sc;
        sc.sacuvano({});
        sc.napravi();
        // The pause stores this as OstavljenDaSpava, which decides whether the hour away raises or
        // lowers the sleep level.
        KM::DaliSpava = spava;
        sc.e.setPaused(true);
        sc.sat->advance(3600);
        sc.e.setPaused(false);
        EXPECT_TRUE(sc.e.log().contains("****** Vraca se u IGRU ***** "));
        // An hour away costs 12, 15, 6, 30 and 12 points, so sleep goes from 50 to 38 when awake
        // and reaches 100 when asleep. The running periods do not apply: at one point per 10 s,
        // sleep would have lost 360.
        Nivoi posle = spava ? Nivoi{100, 35, 44, 20, 38} : Nivoi{38, 35, 44, 20, 38};
        for (int p = 0; p < 5; ++p) sc.proveriPrikaz(p, posle[p]);
        EXPECT_EQ(sc.glavni->size(), 1u);  // the start-up room was chosen once, at start
    }
    // During the first run the levels are not re-read.
    Scena sc;
    sc.sacuvano({});
    sc.napravi();
    // Set only after the first frame, so start-up runs as usual and the same hour away now costs
    // nothing.
    KontrolaEnergija::tutorijalUklj = true;
    sc.e.setPaused(true);
    sc.sat->advance(3600);
    sc.e.setPaused(false);
    for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.nivo(p), 50) << kKljuc[p];
}

TEST(KontrolaEnergijaZivot, PauseAndResumeBeforeStartUpAreIgnored) {
    Scena sc;
    sc.sacuvano({}, 0, "ne");
    sc.napravi(false);
    // A pause that was handled would store "da" here, so finding "ne" afterwards shows it was
    // skipped.
    KM::DaliSpava = true;
    sc.e.setPaused(true);
    sc.e.setPaused(false);
    EXPECT_EQ(sc.e.prefs().getString("OstavljenDaSpava"), "ne");
    EXPECT_FALSE(sc.e.log().contains("Vraca se u IGRU"));
}

// Unlike a pause, disabling the object must leave the sleep flag at "ne" although the cat is
// asleep, and log no exit line. The clock is moved first so that fresh stamps differ from the
// stored ones.
TEST(KontrolaEnergijaZivot, DisablingWritesOnlyTheStamps) {
    Scena sc;
    sc.sacuvano({}, 0, "ne");
    sc.napravi();
    sc.sat->advance(1800);
    KM::DaliSpava = true;
    sc.dugmici->setActive(false);
    for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.vreme(p), sc.sat->now()) << kVremena[p];
    EXPECT_EQ(sc.e.prefs().getString("OstavljenDaSpava"), "ne");
    EXPECT_FALSE(sc.e.log().contains("Izalimz"));
}

}  // namespace
