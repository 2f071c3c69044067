// The needs catching up on the time away (at start-up), and the moods they lead to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/pet/KontrolaMacke.h"
#include "game/potrebe/PotrebeScena.h"
#include "game/ui/kontrolaEkrana.h"

using namespace engine;
using namespace potrebe;
using KM = KontrolaMacke;

namespace {

// An hour away costs an awake cat 12, 15, 6, 30 and 12 points, so the needs lose one point per 5,
// 4, 10, 2 and 5 whole minutes. The 4:59 row pins the rounding: it counts as 4 minutes, which
// takes 4 / 4 = 1 from play and 4 / 2 = 2 from food, while the other three quotients truncate to
// 0. A negative absence runs the same sums backwards, and results stay within 0 to 100.
TEST(KontrolaEnergijaNadoknada, TimeAwayDrainsOrRestoresEachNeed) {
    struct Slucaj {
        const char* ime;
        // "da" turns sleep's loss into a gain, which is why an hour asleep lifts 50 to the cap of
        // 100, and an hour backwards drops it to 0. The other four needs give the same result for
        // either record.
        const char* ostavljen;
        // Minutes, fractions allowed; a negative value puts the saved time in the future, as when
        // the clock was set back.
        double minuta;
        Nivoi pre, posle;
    } slucajevi[] = {
        {"an hour away, awake", "ne", 60, {}, {38, 35, 44, 20, 38}},
        {"an hour away, left asleep", "da", 60, {}, {100, 35, 44, 20, 38}},
        {"minutes are whole and every need divides on its own", "ne", 4 + 59 / 60.0, {}, {50, 49, 50, 48, 50}},
        {"the clock went back an hour, awake", "ne", -60, {}, {62, 65, 56, 80, 62}},
        {"the clock went back an hour, asleep", "da", -60, {}, {0, 65, 56, 80, 62}},
        {"the clock went back a day", "ne", -24 * 60, {}, {100, 100, 100, 100, 100}},
        {"a long absence empties everything", "ne", 10'000, {}, {0, 0, 0, 0, 0}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        Scena sc;
        sc.sacuvano(s.pre, s.minuta, s.ostavljen);
        sc.napravi();
        for (int p = 0; p < 5; ++p) sc.proveriPrikaz(p, s.posle[p]);
        // Comparing the whole list also proves that start-up sends the main screen nothing else.
        // The number in the message is the sleep level after the catch-up, not the saved one.
        EXPECT_EQ(sc.glavni->texts(), std::vector<std::string>{"EnergijaSpavacaSobaNaPocetku " + std::to_string(s.posle.s)});
    }
}

TEST(KontrolaEnergijaNadoknada, CatchUpSetsTheMoodFlags) {
    {
        Scena sc;
        sc.sacuvano({50, 50, 50, 50, 50}, 60);
        KM::Kuhinja = true;  // in the kitchen the running bite count leaves the catch-up's alone
        sc.napravi();
        EXPECT_TRUE(KM::GladnaMacka);       // 20
        EXPECT_EQ(KM::kolikoDaJede, 7);     // trunc((114 - 20) / 15 + 1)
        EXPECT_TRUE(KM::TraziDaSeKupa);     // 38
        EXPECT_TRUE(KM::SpavaJojSe);        // 38
        EXPECT_TRUE(KM::DaLiHoceDaSpava);
        KM::Kuhinja = false;
        sc.frejm();
        EXPECT_EQ(KM::kolikoDaJede, 6);     // outside the kitchen: trunc((114.5 - 20) / 15)
    }
    // The opposite end: full needs and no time away must leave each need flag down and the wish to
    // play up.
    Scena pun;
    pun.sacuvano({100, 100, 100, 100, 100}, 0);
    pun.napravi();
    EXPECT_FALSE(KM::GladnaMacka);
    EXPECT_FALSE(KM::TraziDaSeKupa);
    EXPECT_FALSE(KM::SpavaJojSe);
    EXPECT_FALSE(KM::DaLiHoceDaSpava);
    EXPECT_TRUE(KM::DaliHoceDaSeIgra);
}

TEST(KontrolaEnergijaNadoknada, AnUnknownSleepRecordLeavesTheSleepLevelButSetsTheRest) {
    // The cast gives both list items the same type, so the loop type can be deduced. The null
    // entry stands for a record that was never saved.
    for (const char* ostavljen : {"mozda", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(ostavljen ? ostavljen : "(absent)");
        Scena sc;
        // Sleep at exactly 10 keeps the mood summary off the sleep flags.
        sc.sacuvano({10, 50, 50, 100, 100}, 60, ostavljen);
        // The first frame is held back so that marker values can be planted below. If the catch-up
        // wrote the sleep level out, the frame would overwrite "before" and 77.
        sc.napravi(false);
        sc.tekst[Spavanje]->text = "before";
        sc.e.prefs().setInt("EnergijaSpavacaSoba", 77);
        KM::DaLiHoceDaSpava = false;
        KM::SpavaJojSe = false;
        sc.frejm();
        EXPECT_EQ(sc.nivo(Spavanje), 10);          // an hour awake would have taken 12
        EXPECT_EQ(sc.tekst[Spavanje]->text, "before");
        EXPECT_EQ(sc.sacuvan(Spavanje), 77);       // not stored again
        // The cutoff is the empty share of the gauge: 1 - 10 / 100 = 0.9. It follows the level
        // even though text and store were left alone.
        EXPECT_FLOAT_EQ(sc.cutoff(Spavanje), 0.9f);
        EXPECT_TRUE(sc.nisko(Spavanje));
        EXPECT_TRUE(KM::DaLiHoceDaSpava);
        EXPECT_FALSE(KM::SpavaJojSe);              // only the "da"/"ne" paths derive it from the level
        EXPECT_EQ(sc.glavni->count("EnergijaSpavacaSobaNaPocetku 10"), 1);
        EXPECT_EQ(sc.nivo(Hrana), 70);             // the other needs count their hour
    }
    // An empty need is sleepy whatever the record says (food at 10 stops the mood summary).
    Scena sc;
    sc.sacuvano({0, 50, 50, 10, 50}, 0, "mozda");
    sc.napravi();
    EXPECT_TRUE(KM::SpavaJojSe);
}

// Expected play levels start from 50. With no mini-game the hour takes 15, giving 35. Entering one
// adds 30 and skips the loss, giving 80. Having played fills the need to 100, whether or not the
// entered flag is also set.
TEST(KontrolaEnergijaNadoknada, AMiniGameCreditsPlayInsteadOfTheTimeLoss) {
    struct Slucaj {
        bool usao, poceo;
        int igra;
    } slucajevi[] = {{false, false, 35}, {true, false, 80}, {true, true, 100}, {false, true, 100}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string("entered ") + (s.usao ? "yes" : "no") + ", played " + (s.poceo ? "yes" : "no"));
        Scena sc;
        sc.sacuvano({}, 60);
        KM::UsaoUMiniIgricu = s.usao;
        KM::PoceoDaIgraMiniIgricu = s.poceo;
        kontrolaEkrana::izIgrica = s.usao || s.poceo;
        sc.napravi();
        sc.proveriPrikaz(Igra, s.igra);
        EXPECT_EQ(sc.nivo(Hrana), 20);  // the rest of the house still counts the hour
        // Both flags must be cleared by the catch-up, or the same credit would be granted again at
        // the next one.
        EXPECT_FALSE(KM::UsaoUMiniIgricu);
        EXPECT_FALSE(KM::PoceoDaIgraMiniIgricu);
        // Back from a mini-game the main screen picks its own room.
        EXPECT_EQ(sc.glavni->size(), (s.usao || s.poceo) ? 0u : 1u);

        // The credit is spent: an hour in the background afterwards drains play again.
        sc.e.setPaused(true);
        sc.sat->advance(3600);
        sc.e.setPaused(false);
        // Resuming runs the catch-up too, now without a credit: 80 becomes 65 and 100 becomes 85.
        EXPECT_EQ(sc.nivo(Igra), float(s.igra - 15));
    }
}

TEST(KontrolaEnergijaNadoknada, AMissingOrUnreadableStampCountsAsNoTimeAway) {
    // Besides absent and empty, the list holds text with no number, a number with trailing
    // characters, and one too large for 64 bits. Each must be rejected whole; reading "12x" as 12
    // would count an enormous absence and empty the needs.
    for (const char* stamp : {static_cast<const char*>(nullptr), "", "garbage", "12x", "99999999999999999999"}) {
        SCOPED_TRACE(stamp ? std::string("\"") + stamp + "\"" : "(absent)");
        Scena sc;
        // The levels go straight into the store, so in the absent case no time stamp exists at
        // all.
        for (int p = 0; p < 5; ++p) sc.e.prefs().setInt(kKljuc[p], 50);
        sc.e.prefs().setString("OstavljenDaSpava", "ne");
        if (stamp)
            for (auto* k : kVremena) sc.e.prefs().setString(k, stamp);
        sc.napravi();
        for (int p = 0; p < 5; ++p) sc.proveriPrikaz(p, 50);
        EXPECT_EQ(sc.e.log().count("no time away is counted"), 5u);  // one warning per need
    }
    // Only the play stamp is gone: the other needs still count their hour.
    Scena sc;
    sc.sacuvano({}, 60);
    // Each need has its own stamp, so a bad one stops only its own catch-up: play stays at 50
    // while sleep loses 12 and food 30.
    sc.e.prefs().setString("StaroVremeSobaIgra", "not a time");
    sc.napravi();
    EXPECT_EQ(sc.nivo(Igra), 50);
    EXPECT_EQ(sc.nivo(Spavanje), 38);
    EXPECT_EQ(sc.nivo(Hrana), 20);
}

// ---------------------------------------------------------------- moods

TEST(KontrolaEnergijaRaspolozenje, ALevelOfExactlyTenLeavesTheFlagsAsTheyAre) {
    struct Flegovi {
        bool igra, spava, gladna, kupa, pospana;
    };
    // The needs are judged in order: food, then cleanliness, then sleep. A level below 10 sets its
    // mood and ends the search, above 10 passes on to the next need, and exactly 10 ends it with
    // no flag touched. That is why the "food at 10" row ignores cleanliness and sleep at 5, and
    // why the wish to play appears only when all three are above 10.
    struct Slucaj {
        const char* ime;
        Nivoi n;
        Flegovi pre, posle;
    } slucajevi[] = {
        {"hungry", {50, 50, 50, 5, 50}, {true, true, false, false, false}, {false, false, true, false, false}},
        {"food at 10", {5, 50, 50, 10, 5}, {true, false, false, false, false}, {true, false, false, false, false}},
        {"dirty", {50, 50, 50, 50, 5}, {true, true, false, false, false}, {false, false, false, true, false}},
        {"cleanliness at 10", {5, 50, 50, 50, 10}, {true, false, false, false, false}, {true, false, false, false, false}},
        {"sleepy", {5, 50, 50, 50, 50}, {true, false, false, false, false}, {false, true, false, false, true}},
        {"sleep at 10", {10, 50, 50, 50, 50}, {false, false, false, false, false}, {false, false, false, false, false}},
        {"all fine", {50, 50, 50, 50, 50}, {false, false, false, false, false}, {true, false, false, false, false}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        Scena sc;
        sc.sacuvano(s.n);
        sc.napravi();
        // Start-up has already set these flags from the levels, so the starting values go in
        // afterwards and the next frame alone accounts for the result.
        KM::DaliHoceDaSeIgra = s.pre.igra;
        KM::DaLiHoceDaSpava = s.pre.spava;
        KM::GladnaMacka = s.pre.gladna;
        KM::TraziDaSeKupa = s.pre.kupa;
        KM::SpavaJojSe = s.pre.pospana;
        sc.frejm();
        EXPECT_EQ(KM::DaliHoceDaSeIgra, s.posle.igra);
        EXPECT_EQ(KM::DaLiHoceDaSpava, s.posle.spava);
        EXPECT_EQ(KM::GladnaMacka, s.posle.gladna);
        EXPECT_EQ(KM::TraziDaSeKupa, s.posle.kupa);
        EXPECT_EQ(KM::SpavaJojSe, s.posle.pospana);
    }
}

// Start-up uses a different limit from the frame-by-frame summary: a level of exactly 10 still
// counts as willing. In the last row food at 10 stops that summary before it reaches cleanliness,
// so the refusal at 9 has to come from start-up itself.
TEST(KontrolaEnergijaRaspolozenje, StartUpWillingnessToPlay) {
    for (auto [n, volja] : std::initializer_list<std::pair<Nivoi, bool>>{
             {{10, 50, 50, 10, 10}, true}, {{9, 50, 50, 50, 50}, false}, {{50, 50, 50, 10, 9}, false}}) {
        Scena sc;
        sc.sacuvano(n);
        // Starting from the opposite value means the check passes only if the flag is really
        // written.
        KM::DaliHoceDaSeIgra = !volja;
        sc.napravi();
        EXPECT_EQ(KM::DaliHoceDaSeIgra, volja) << n.s << " " << n.k << " " << n.c;
    }
}

}  // namespace
