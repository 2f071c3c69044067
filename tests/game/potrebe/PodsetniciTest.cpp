// The reminder plan made at each pause: which reminder, when, and its text from the table.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/XmlTable.h"
#include "game/pet/KontrolaMacke.h"
#include "game/potrebe/PotrebeScena.h"
#include "support/TempDir.h"

using namespace engine;
using namespace potrebe;
using KM = KontrolaMacke;

namespace {

// The rows also fix the priority: a sleeping cat gets the wake-up reminder even with food and
// cleanliness at 5, then come hunger, dirt, sleepiness and play. A level of exactly 10 yields no
// reminder of its own and also blocks those behind it, leaving only the several-days one.
TEST(KontrolaEnergijaPodsetnici, ThePlanPicksOneReminderAndTheSeveralDaysOne) {
    struct Slucaj {
        const char* ime;
        int sat;
        bool spava;
        Nivoi n;
        const char* vrsta;  // nullptr: only the several-days reminder
        // Seconds from the pause. A reminder that would land at night is put off by 12 hours, or
        // 43200 seconds: sleepy at 22 gives 1500 + 43200 = 44700, which is 10:25 in the morning.
        // For play, landing just after 8 or 20 o'clock is still allowed, but just after 21 is not,
        // so 7201 becomes 50401.
        int kasnjenje;
        std::string log;
        // Entries of the text table that this kind may use. Where there are several, the choice is
        // not fixed and a match with any of them passes.
        std::vector<int> tekstovi;
    } slucajevi[] = {
        {"asleep at noon", 12, true, {41, 50, 50, 5, 5}, "probudi", 1800, " Notifikacija trazi da se probudi za 1800 sec. ", {5}},
        {"asleep at 3 at night", 3, true, {41, 50, 50, 50, 50}, "probudi", 45000, " Notifikacija trazi da se probudi za 45000 sec. ", {5}},
        {"hungry", 12, false, {5, 50, 50, 5, 50}, "jede", 601, " Notifikacija trazi da jede 601 sec. ", {4, 8}},
        {"dirty", 12, false, {5, 50, 50, 50, 5}, "kupa", 1501, " Notifikacija trazi da se kupa1501 sec. ", {9}},
        {"sleepy", 12, false, {5, 50, 50, 50, 50}, "spava", 1500, " Notifikacija trazi da spava za 1500 sec. ", {6}},
        {"sleepy at 22", 22, false, {5, 50, 50, 50, 50}, "spava", 44700, " Notifikacija trazi da spava za 44700 sec. ", {6}},
        {"play at noon", 12, false, {50, 30, 50, 50, 50}, "igra", 7201, " Notifikacija trazi da se igra 7201 sec. ", {0, 1, 2}},
        {"play landing at 8", 6, false, {50, 30, 50, 50, 50}, "igra", 7201, " Notifikacija trazi da se igra 7201 sec. ", {0, 1, 2}},
        {"play landing at 20", 18, false, {50, 30, 50, 50, 50}, "igra", 7201, " Notifikacija trazi da se igra 7201 sec. ", {0, 1, 2}},
        {"play landing at 21", 19, false, {50, 30, 50, 50, 50}, "igra", 50401, " Notifikacija trazi da se igra 50401 sec. ", {0, 1, 2}},
        {"play at 10", 12, false, {50, 10, 50, 50, 50}, nullptr, 0, "", {}},
        {"food at 10", 12, false, {5, 50, 50, 10, 5}, nullptr, 0, "", {}},
        {"cleanliness at 10", 12, false, {5, 50, 50, 50, 10}, nullptr, 0, "", {}},
        {"sleep at 10", 12, false, {10, 50, 50, 50, 50}, nullptr, 0, "", {}},
    };
    std::optional<std::string> xml = Resources().loadText("Notifikacije/Engleski");
    ASSERT_TRUE(xml);
    std::string why;
    XmlTable tabela = XmlTable::parse(*xml, &why);
    ASSERT_TRUE(tabela.ok()) << why;
    ASSERT_EQ(tabela.size(), 10u);
    // An empty entry would let the text comparisons below succeed on an empty reminder, so the
    // table is checked first.
    for (size_t i = 0; i < tabela.size(); ++i) EXPECT_FALSE(tabela.text(i).empty()) << i;

    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        Scena sc(s.sat);
        sc.sacuvano(s.n);
        sc.napravi();
        // Set after start-up and before the pause, because the plan is made from the state at the
        // moment of pausing.
        KM::DaliSpava = s.spava;
        sc.e.setPaused(true);
        const auto& plan = sc.ke->poslednjiPlan();
        ASSERT_EQ(plan.size(), s.vrsta ? 2u : 1u);
        if (s.vrsta) {
            EXPECT_EQ(plan[0].vrsta, s.vrsta);
            EXPECT_EQ(plan[0].kasnjenje, s.kasnjenje);
            EXPECT_EQ(sc.e.log().count(s.log), 1u);
            bool izTabele = false;
            for (int i : s.tekstovi) izTabele = izTabele || plan[0].tekst == tabela.text(size_t(i));
            EXPECT_TRUE(izTabele) << plan[0].tekst;
        }
        EXPECT_EQ(plan.back().vrsta, "nekolikoDana");
        EXPECT_EQ(plan.back().tekst, tabela.text(7));
        EXPECT_EQ(sc.e.log().count(" Notifikacija za nekoliko dana "), 1u);
        // This shared beginning covers each need's log line, so the count shows that no second
        // reminder was announced beside the expected one.
        EXPECT_EQ(sc.e.log().count(" Notifikacija trazi"), s.vrsta ? 1u : 0u);
        // Table warnings carry this path, so none may appear when the English table is read
        // directly.
        EXPECT_EQ(sc.e.log().count("Notifikacije/"), 0u);
    }
}

TEST(KontrolaEnergijaPodsetnici, ALanguageWithoutRemindersReadsTheEnglishOnesAndSaysSoOnce) {
    support::TempDir folder("purr-podsetnici");
    std::string engleski = "<a>";
    for (int i = 0; i < 10; ++i) engleski += "<t>en" + std::to_string(i) + "</t>";
    folder.write("Notifikacije/Engleski.xml", engleski + "</a>");
    // Three entries are enough for a play reminder, which uses 0 to 2, but not for the
    // several-days one, which needs entry 7. The table is valid, so only that missing entry falls
    // back to English.
    folder.write("Notifikacije/Francuski.xml", "<a><b>un</b><b>deux</b><b>trois</b></a>");
    // The closing tags are missing, which makes the whole table invalid rather than merely short.
    folder.write("Notifikacije/Nemacki.xml", "<a><b>eins</b><b>zwei");
    folder.write("Pokvareno/Notifikacije/Engleski.xml", "<a><b>one</b><b>two");
    struct Slucaj {
        // The name with "../" would lead to the French file if it were used as a path. Expecting
        // the general fallback warning, not the one about entry 7, shows that it is not followed.
        const char* jezik;
        const char* koren;         // the asset folder under the temporary one
        const char* upozorenje;
        const char* nekolikoDana;  // entry 7's text in the plan
    } slucajevi[] = {
        {"Srpski", "", "nema tabele Notifikacije/Srpski, koristim Notifikacije/Engleski", "en7"},
        {"../Notifikacije/Francuski", "", "koristim Notifikacije/Engleski", "en7"},
        {"Nemacki", "", "tabela Notifikacije/Nemacki nije ispravna", "en7"},
        {"Francuski", "", "Tabela Notifikacije/Francuski: unos 7 ne postoji, koristim engleski", "en7"},
        // Without English either, the texts stay empty and the plan still goes on.
        {"Engleski", "Pokvareno", "Nema teksta: tabela Notifikacije/Engleski nije ispravna", ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.jezik);
        Scena sc;
        // The root must change before start-up and the pause, so that the reminders read these
        // tables and not the shipped ones.
        sc.e.resources().setRoot(folder.path() / s.koren);
        sc.sacuvano({50, 30, 50, 50, 50});
        sc.e.prefs().setString("jezik", s.jezik);
        sc.napravi();
        sc.e.setPaused(true);
        // Two reminders each look up a text, yet the warning may appear only once.
        EXPECT_EQ(sc.e.log().count(s.upozorenje), 1u);
        const auto& plan = sc.ke->poslednjiPlan();
        ASSERT_EQ(plan.size(), 2u);
        // The delay does not depend on the texts, so it holds even in the row where no table can
        // be read.
        EXPECT_EQ(plan[0].kasnjenje, 7201);
        EXPECT_EQ(plan[1].tekst, s.nekolikoDana);
        EXPECT_TRUE(sc.e.log().contains(" Notifikacija trazi da se igra 7201 sec. "));
    }
}

TEST(KontrolaEnergijaPodsetnici, ArabicTextsAreShaped) {
    support::TempDir folder("purr-podsetnici");
    std::string ulaz = "<a>";
    for (int i = 0; i < 10; ++i) ulaz += "<t>\xd9\x82\xd8\xb7\xd8\xa9 " + std::to_string(i) + "</t>";  // "cat" + i
    folder.write("Notifikacije/Arapski.xml", ulaz + "</a>");
    Scena sc;
    sc.e.resources().setRoot(folder.path());
    // Sleep at 5 with the other needs fine selects the sleepy reminder, hence entry 6 below next
    // to entry 7 for several days.
    sc.sacuvano({5, 50, 50, 50, 50});
    sc.e.prefs().setString("jezik", "Arapski");
    sc.napravi();
    sc.e.setPaused(true);
    const auto& plan = sc.ke->poslednjiPlan();
    ASSERT_EQ(plan.size(), 2u);
    std::string sirov6 = "\xd9\x82\xd8\xb7\xd8\xa9 6";
    EXPECT_EQ(plan[0].tekst, ArabicShaper::shape(sirov6));
    // Guards the check above: if shaping returned its input unchanged, that comparison would pass
    // without any shaping having taken place.
    EXPECT_NE(plan[0].tekst, sirov6);
    EXPECT_EQ(plan[1].tekst, ArabicShaper::shape("\xd9\x82\xd8\xb7\xd8\xa9 7"));
}

}  // namespace
