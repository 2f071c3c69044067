// The cat's needs on "Dugmici": catching up on the time away, the running drains and raises,
// moods, washing and meals, the potion, the back key, pause and resume, and the reminder plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/XmlTable.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/ugasiOblakGladnaMacka.h"
#include "game/platform/Komunikacija.h"
#include "game/start/StoredTime.h"
#include "game/ui/kontrolaEkrana.h"

using namespace engine;
using KM = KontrolaMacke;

namespace {

// The order of these values is a contract: they index kKljuc, kVremena, Nivoi, and the text, meter
// and icon arrays of Scena. Moving one value without moving all the others makes a test check one
// need against another's data.
enum Potreba { Spavanje, Igra, Dress, Hrana, Kupanje };
constexpr const char* kKljuc[] = {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja",
                                  "EnergijaKupatilo"};
constexpr const char* kVremena[] = {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress",
                                    "StaroVremeKuhinja", "StaroVremeKupatilo"};

// Moods, room flags and ad flags are statics, so they outlive an Engine. Scena calls this both
// when it is built and when it is destroyed, so a flag set by one case can't leak into the next,
// nor into a test that builds no Scena.
void resetujSve() {
    KM::resetStatics();
    KontrolaEnergija::resetStatics();
    kontrolaEkrana::izIgrica = false;
    Komunikacija::resetStatics();
}

// Stands in for "Glavni", "KontrolaMacke" and "Komunikacija": notes every message it gets.
struct Prijemnik : Component {
    std::vector<std::string> poruke;
    // The same handlers go on all three receiving objects, so a message sent to the wrong object
    // turns up in the wrong list and the counts on the right one fail.
    Prijemnik() {
        on("EnergijaSpavacaSobaNaPocetku", &Prijemnik::pocetak);
        on("UpaliSvetlo", &Prijemnik::upali);
        on("PodesiDaLiJePrljava", &Prijemnik::prljava);
        on("SkloniChartboost", &Prijemnik::skloni);
        on("ObrisiStareNotif", &Prijemnik::obrisi);
    }
    // The level is written into the recorded text, so a test that compares the list checks the
    // argument together with the message.
    void pocetak(int e) { poruke.push_back("EnergijaSpavacaSobaNaPocetku " + std::to_string(e)); }
    void upali() { poruke.push_back("UpaliSvetlo"); }
    void prljava() { poruke.push_back("PodesiDaLiJePrljava"); }
    void skloni() { poruke.push_back("SkloniChartboost"); }
    void obrisi() { poruke.push_back("ObrisiStareNotif"); }
    // Counts exact matches, so the start-up message must be asked for with its number, as in
    // "EnergijaSpavacaSobaNaPocetku 10".
    int broj(const std::string& p) const { return int(std::count(poruke.begin(), poruke.end(), p)); }
};

// One level per need. An empty {} means 50 everywhere, a neutral start that is neither low nor at
// the special value 10.
struct Nivoi {
    int s = 50, i = 50, d = 50, k = 50, c = 50;
    // Lays the members out in the order of Potreba, so n[Hrana] reads k. The index is not checked
    // and must lie between 0 and 4.
    int operator[](int n) const { return std::array{s, i, d, k, c}[size_t(n)]; }
};

// Seconds per step for each need: the first of a pair goes to a StepenSmanjivanja field, the
// second to a StepenPovecanja field. napravi() copies them into the component, so a test has to
// change them before that call.
struct Periodi {
    float spavanjeDole = 10, spavanjeGore = 2, igraDole = 12, igraGore = 3, dressDole = 20, dressGore = 4,
          hranaDole = 8, hranaGore = 2, kupanjeDole = 15, kupanjeGore = 5;
};

// A small main scene: "Dugmici" with the needs wired to texts, meters and icon pairs, and
// recording receivers. The wall clock stands still unless a test moves it.
struct Scena {
    static constexpr float dt = 0.125f;  // exact in binary, so the counter hits its halves
    Engine e;
    ManualWallClock* sat = nullptr;
    Prijemnik* glavni = nullptr;
    Prijemnik* macka = nullptr;
    Prijemnik* komunikacija = nullptr;
    GameObject* dugmici = nullptr;
    KontrolaEnergija* ke = nullptr;
    std::array<TextMesh*, 5> tekst{};
    std::array<std::shared_ptr<Material>, 5> meter;
    std::array<std::array<GameObject*, 2>, 5> ikonice{};
    Periodi periodi;

    // Starts the wall clock at the given hour and minute and sets up the receivers, but not the
    // component. Statics are reset here, so flags that start-up should see are set after this
    // constructor and before napravi().
    explicit Scena(int sati = 12, int minuti = 0) {
        resetujSve();
        auto c = std::make_unique<ManualWallClock>(DateTime::fromCivil(2026, 6, 15, sati, minuti, 0), 120);
        // The raw pointer is taken before the move because c is empty afterwards. The engine owns
        // the clock from then on, so sat may be used only as long as e lives.
        sat = c.get();
        e.setWallClock(std::move(c));
        glavni = &e.createObject("Glavni").addComponent<Prijemnik>();
        macka = &e.createObject("KontrolaMacke").addComponent<Prijemnik>();
        komunikacija = &e.createObject("Komunikacija").addComponent<Prijemnik>();
    }
    ~Scena() { resetujSve(); }

    // Encodes a moment relative to the scene's clock. A negative argument gives a stamp in the
    // future, which is how the tests imitate a clock that was set back: -60 stamps one hour ahead
    // of now.
    std::string stamp(double minutaRanije) const {
        return StoredTime::encode(sat->now().addSeconds(-60.0 * minutaRanije), sat->utcOffsetTicks(0));
    }
    // The needs as the last save left them, `minutaRanije` minutes ago.
    void sacuvano(Nivoi n, double minutaRanije = 0, const char* ostavljen = "ne") {
        for (int i = 0; i < 5; ++i) e.prefs().setInt(kKljuc[i], n[i]);
        for (auto* k : kVremena) e.prefs().setString(k, stamp(minutaRanije));
        // A null pointer leaves the key unset, which differs from storing an unknown word. The
        // sleep record test runs both forms.
        if (ostavljen) e.prefs().setString("OstavljenDaSpava", ostavljen);
    }

    // Builds and wires the component. Saved levels must be in place before this call, since they
    // are read ahead of the first frame; the time away is applied in that frame. Passing false
    // stops in between, so a test can change things after the read but before the catch-up.
    void napravi(bool prviFrejm = true) {
        {
            // The scope keeps the component from starting up half wired: texts, meters, icons and
            // periods are all assigned before it closes.
            auto scope = e.building();
            dugmici = &e.createObject("Dugmici");
            ke = &dugmici->addComponent<KontrolaEnergija>();
            for (int i = 0; i < 5; ++i) {
                tekst[size_t(i)] = &e.createObject("Tekst" + std::to_string(i)).addComponent<TextMesh>();
                // The test keeps its own share of each material, so it can read back the "_Cutoff"
                // value that the component writes.
                meter[size_t(i)] = std::make_shared<Material>();
                for (int j = 0; j < 2; ++j)
                    ikonice[size_t(i)][size_t(j)] = &e.createObject("Ikonica" + std::to_string(i) + std::to_string(j));
            }
            ke->energijaSpavacaSobaText = tekst[0];
            ke->energijaSobazaIgranjeText = tekst[1];
            ke->energijaSobaDressText = tekst[2];
            ke->energijaKuhinjaText = tekst[3];
            ke->energijaKupatiloText = tekst[4];
            ke->spavacaSobaCutof = meter[0];
            ke->sobaZaIgruCutof = meter[1];
            ke->sobaZaDressCutof = meter[2];
            ke->kuhinjaCutof = meter[3];
            ke->kupatiloCutof = meter[4];
            // The order inside the pair matters: icon 0 is the one shown when the need is fine and
            // icon 1 when it is low, as fino() and nisko() expect.
            auto par = [&](int i) { return std::vector<Ref<GameObject>>{ikonice[size_t(i)][0], ikonice[size_t(i)][1]}; };
            ke->ikoniceSpavaca = par(0);
            ke->ikoniceSobaZaIgru = par(1);
            ke->ikoniceDressUpSoba = par(2);
            ke->ikoniceKuhinja = par(3);
            ke->ikoniceKupatilo = par(4);
            ke->StepenSmanjivanjaEnergije = periodi.spavanjeDole;
            ke->StepenPovecanjaEnergije = periodi.spavanjeGore;
            ke->StepenSmanjivanjaEnergijeSobaIgra = periodi.igraDole;
            ke->StepenPovecanjaEnergijeSobaIgra = periodi.igraGore;
            ke->StepenSmanjivanjaEnergijeSobaDress = periodi.dressDole;
            ke->StepenPovecanjaEnergijeSobaDress = periodi.dressGore;
            ke->StepenSmanjivanjaEnergijeKuhinja = periodi.hranaDole;
            ke->StepenPovecanjaEnergijeKuhinja = periodi.hranaGore;
            ke->StepenSmanjivanjaEnergijeKupatilo = periodi.kupanjeDole;
            ke->StepenPovecanjaEnergijeKupatilo = periodi.kupanjeGore;
        }
        if (prviFrejm) frejm();
    }

    void frejm(int n = 1) {
        // Each step moves game time by dt but leaves the wall clock alone, so frames exercise the
        // running ticks and sat->advance() exercises the time away.
        for (int i = 0; i < n; ++i) e.step(dt);
    }
    // Frames until the seconds counter stands at `t` (it is dt after the first frame).
    void doSekunde(double t) {
        while (e.time().time() + 1e-6 < t) frejm();
    }
    // The casts bring all five getters to one float type so that tests can loop over the needs.
    // The fractions matter for sleep, which passes through values between whole points during the
    // potion and the first night.
    float nivo(int p) const {
        switch (p) {
            case Spavanje: return ke->energijaSpavacaSobaNivo();
            case Igra: return ke->energijaSobaIgraNivo();
            case Dress: return float(ke->energijaSobaDressNivo());
            case Hrana: return ke->energijaKuhinjaNivo();
            default: return float(ke->energijaKupatiloNivo());
        }
    }
    // The default of -999 can't be a level, so a key that was not written fails the comparison
    // instead of looking like an empty need.
    int sacuvan(int p) { return e.prefs().getInt(kKljuc[p], -999); }
    // The default of -1 lies outside the range of the meter, which shows up a cutoff that was not
    // set.
    float cutoff(int p) const { return meter[size_t(p)]->getFloat("_Cutoff", -1); }
    // Looks at both icons, so a pair with both shown or both hidden counts as neither fine nor
    // low.
    bool fino(int p) const { return ikonice[size_t(p)][0]->activeSelf() && !ikonice[size_t(p)][1]->activeSelf(); }
    bool nisko(int p) const { return !ikonice[size_t(p)][0]->activeSelf() && ikonice[size_t(p)][1]->activeSelf(); }
    // Returns an empty optional when the stamp can't be decoded. Comparing that with now() gives
    // false, so a missing stamp is an ordinary test failure.
    std::optional<DateTime> vreme(int p) { return StoredTime::decode(e.prefs().getString(kVremena[p]), *sat); }
    // Everything a need shows and stores agrees with `ocekivano`.
    void proveriPrikaz(int p, int ocekivano) {
        SCOPED_TRACE(kKljuc[p]);
        EXPECT_EQ(int(nivo(p)), ocekivano);
        EXPECT_EQ(sacuvan(p), ocekivano);
        EXPECT_EQ(tekst[size_t(p)]->text, std::to_string(ocekivano) + "%");
        // The meter runs backwards: level 40 gives a cutoff of 0.6. It stops at 0.02 near the top,
        // so 99 and 100 both expect 0.02 and not 0.01 and 0.
        float m = 1.0f - float(ocekivano) / 100.0f;
        EXPECT_FLOAT_EQ(cutoff(p), m <= 0.01f ? 0.02f : m);
        // The two forms agree for whole numbers: 50 is fine and 49 is low for every need. They
        // would part only for a fraction such as 49.5, which can't occur here because ocekivano is
        // an int.
        bool fin = (p == Dress || p == Kupanje) ? !(ocekivano < 50) : ocekivano > 49;
        EXPECT_TRUE(fin ? fino(p) : nisko(p));
    }
};

// ---------------------------------------------------------------- catch-up

TEST(KontrolaEnergijaNadoknada, TimeAwayDrainsOrRestoresEachNeed) {
    struct Slucaj {
        const char* ime;
        const char* ostavljen;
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
    // Case three is away 4 minutes 59 seconds, which counts as 4 minutes. That is a full step for
    // play (50 to 49) and two for food (50 to 48), but less than one step for the other three, and
    // no remainder is pooled between needs.
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        Scena sc;
        sc.sacuvano(s.pre, s.minuta, s.ostavljen);
        sc.napravi();
        for (int p = 0; p < 5; ++p) sc.proveriPrikaz(p, s.posle[p]);
        // Comparing the whole list proves that the message came once and that it carried the sleep
        // level after the catch-up, not the saved one.
        EXPECT_EQ(sc.glavni->poruke, std::vector<std::string>{"EnergijaSpavacaSobaNaPocetku " + std::to_string(s.posle.s)});
    }
}

TEST(KontrolaEnergijaNadoknada, CatchUpSetsTheMoodFlags) {
    {
        // This scene sits in its own block so that it is gone before the second one starts, as
        // both would share the same static flags.
        Scena sc;
        // An hour turns these into 38, 35, 44, 20 and 38, all below 50, so the hunger, washing and
        // sleep flags are all expected.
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
    Scena pun;
    pun.sacuvano({100, 100, 100, 100, 100}, 0);
    // With full levels and no time away the same start-up has to leave the low-need flags off and
    // the wish to play on.
    pun.napravi();
    EXPECT_FALSE(KM::GladnaMacka);
    EXPECT_FALSE(KM::TraziDaSeKupa);
    EXPECT_FALSE(KM::SpavaJojSe);
    EXPECT_FALSE(KM::DaLiHoceDaSpava);
    EXPECT_TRUE(KM::DaliHoceDaSeIgra);
}

TEST(KontrolaEnergijaNadoknada, AnUnknownSleepRecordLeavesTheSleepLevelButSetsTheRest) {
    // The cast gives both entries of the braced list the same type; a plain nullptr would stop the
    // type from being deduced.
    for (const char* ostavljen : {"mozda", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(ostavljen ? ostavljen : "(absent)");
        Scena sc;
        // Sleep at exactly 10 keeps the mood summary off the sleep flags.
        sc.sacuvano({10, 50, 50, 100, 100}, 60, ostavljen);
        // The levels have been read by now but the catch-up hasn't run, so the markers set below
        // reveal exactly what the first frame writes.
        sc.napravi(false);
        sc.tekst[Spavanje]->text = "before";
        // The component already holds 10, so a store of the sleep level would replace this 77 and
        // give itself away.
        sc.e.prefs().setInt("EnergijaSpavacaSoba", 77);
        // Both flags are put to false so that a true afterwards must come from the first frame.
        KM::DaLiHoceDaSpava = false;
        KM::SpavaJojSe = false;
        sc.frejm();
        EXPECT_EQ(sc.nivo(Spavanje), 10);          // an hour awake would have taken 12
        EXPECT_EQ(sc.tekst[Spavanje]->text, "before");
        EXPECT_EQ(sc.sacuvan(Spavanje), 77);       // not stored again
        EXPECT_FLOAT_EQ(sc.cutoff(Spavanje), 0.9f);
        EXPECT_TRUE(sc.nisko(Spavanje));
        EXPECT_TRUE(KM::DaLiHoceDaSpava);
        EXPECT_FALSE(KM::SpavaJojSe);              // only the "da"/"ne" paths derive it from the level
        EXPECT_EQ(sc.glavni->broj("EnergijaSpavacaSobaNaPocetku 10"), 1);
        EXPECT_EQ(sc.nivo(Hrana), 70);             // the other needs count their hour
    }
    // An empty need is sleepy whatever the record says (food at 10 stops the mood summary).
    Scena sc;
    // Sleep is 0 and no time has passed, so the flag can't come from a drain.
    sc.sacuvano({0, 50, 50, 10, 50}, 0, "mozda");
    sc.napravi();
    EXPECT_TRUE(KM::SpavaJojSe);
}

// Mini-game flags replace the hour's loss on play alone: from 50, entering gives 80 and having
// played gives 100, even without the entered flag. With neither flag the usual 15 points go,
// leaving 35.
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
        // This flag marks a return from a mini-game; with it set the start-up message to "Glavni"
        // is left out, hence the expected 0 messages below.
        kontrolaEkrana::izIgrica = s.usao || s.poceo;
        sc.napravi();
        sc.proveriPrikaz(Igra, s.igra);
        EXPECT_EQ(sc.nivo(Hrana), 20);  // the rest of the house still counts the hour
        // Start-up has to clear both flags itself. If one stayed set, the resume further down
        // would credit play a second time.
        EXPECT_FALSE(KM::UsaoUMiniIgricu);
        EXPECT_FALSE(KM::PoceoDaIgraMiniIgricu);
        // Back from a mini-game the main screen picks its own room.
        EXPECT_EQ(sc.glavni->poruke.size(), (s.usao || s.poceo) ? 0u : 1u);

        // The credit is spent: an hour in the background afterwards drains play again.
        sc.e.setPaused(true);
        sc.sat->advance(3600);
        sc.e.setPaused(false);
        // The ordinary rate applies once more: 60 minutes at 4 minutes a point take 15, so 80
        // becomes 65 and 100 becomes 85.
        EXPECT_EQ(sc.nivo(Igra), float(s.igra - 15));
    }
}

TEST(KontrolaEnergijaNadoknada, AMissingOrUnreadableStampCountsAsNoTimeAway) {
    // Covers an absent stamp, plain text, digits with a trailing letter, and a run of twenty
    // nines, which is too large for any 64-bit integer.
    for (const char* stamp : {static_cast<const char*>(nullptr), "", "garbage", "12x", "99999999999999999999"}) {
        SCOPED_TRACE(stamp ? std::string("\"") + stamp + "\"" : "(absent)");
        Scena sc;
        // The levels are stored by hand because sacuvano() would also write readable stamps.
        for (int p = 0; p < 5; ++p) sc.e.prefs().setInt(kKljuc[p], 50);
        sc.e.prefs().setString("OstavljenDaSpava", "ne");
        if (stamp)
            for (auto* k : kVremena) sc.e.prefs().setString(k, stamp);
        sc.napravi();
        // With no time away counted the levels stay at 50, yet they must still be shown and stored
        // like any other result.
        for (int p = 0; p < 5; ++p) sc.proveriPrikaz(p, 50);
        EXPECT_EQ(sc.e.log().count("no time away is counted"), 5u);  // one warning per need
    }
    // Only the play stamp is gone: the other needs still count their hour.
    Scena sc;
    sc.sacuvano({}, 60);
    // Each need has its own stamp, so one unreadable value must not cost the other four their
    // hour.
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
        // The flags are overwritten after the first frame because start-up sets some of them by
        // its own rules. What the next frame makes of these values is then the work of the summary
        // alone.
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

// Start-up draws the line differently from the running summary: a level of exactly 10 still counts
// as willing to play, and 9 does not. The third case keeps food at 10, where the running summary
// stops, so the refusal must come from the start-up check on cleanliness at 9.
TEST(KontrolaEnergijaRaspolozenje, StartUpWillingnessToPlay) {
    // The list type is spelled out because nested braces have no type of their own to deduce.
    for (auto [n, volja] : std::initializer_list<std::pair<Nivoi, bool>>{
             {{10, 50, 50, 10, 10}, true}, {{9, 50, 50, 50, 50}, false}, {{50, 50, 50, 10, 9}, false}}) {
        Scena sc;
        sc.sacuvano(n);
        // The flag starts at the opposite of the expected answer, so start-up code that left it
        // untouched would fail.
        KM::DaliHoceDaSeIgra = !volja;
        sc.napravi();
        EXPECT_EQ(KM::DaliHoceDaSeIgra, volja) << n.s << " " << n.k << " " << n.c;
    }
}

// ---------------------------------------------------------------- the running ticks

TEST(KontrolaEnergijaTick, EachNeedDropsOncePerItsOwnPeriod) {
    // Periods 10, 12, 20, 8 and 15 s: the counter, rounded half to even, reaches a multiple
    // k*p at k*p - 0.5 (or just after it when that half rounds the other way).
    Scena sc;
    sc.sacuvano({});
    sc.napravi();
    for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.nivo(p), 50) << kKljuc[p];  // not on the first frame
    // These repeat the defaults for dropping in Periodi and must be changed together with them.
    float period[] = {10, 12, 20, 8, 15};
    std::array<std::vector<double>, 5> padovi;
    std::array<float, 5> bilo{50, 50, 50, 50, 50};
    // Notes the time of each change frame by frame. A due second lasts eight or nine frames, so
    // the check for a drop of exactly 1 also shows that a need drops once per due second and not
    // on each of its frames.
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
        // The loop ends at 41 s and a drop can come half a second early, hence 41.5. Divided by
        // the periods this gives 4, 3, 2, 5 and 2 drops.
        int ocekivano = int(std::floor((41 + 0.5) / period[p]));
        // The sizes must match before going on, since the loop below indexes the list by the
        // expected count.
        ASSERT_EQ(padovi[size_t(p)].size(), size_t(ocekivano));
        for (int k = 0; k < ocekivano; ++k) {
            double kada = padovi[size_t(p)][size_t(k)];
            EXPECT_GE(kada, (k + 1) * period[p] - 0.5);
            // One frame of slack covers halves that round down: 14.5 rounds to 14, so the 15 s
            // need drops at 14.625, while 7.5 rounds up to 8 and drops on time.
            EXPECT_LE(kada, (k + 1) * period[p] - 0.5 + Scena::dt);
        }
        sc.proveriPrikaz(p, int(bilo[size_t(p)]));
    }
    EXPECT_EQ(sc.nivo(Hrana), 45);  // 7.5, 15.5, 23.5, 31.5, 39.5
}

// With a period of 1 each value of the counter is a multiple, so there is no gap between due
// seconds to tell one step from the next. The levels must hold until 3.0 s and then lose a single
// point by 3.5 s, not one for each second that went by.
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
    // In 50 s of running time the default periods would take 5, 4, 2, 6 and 3 points, so a counter
    // fed by frames instead of game time would show clearly.
    sc.frejm(400);  // 50 s of frames with the game frozen
    for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.nivo(p), 50) << kKljuc[p];
}

TEST(KontrolaEnergijaTick, StrokingRaisesPlayOncePerItsPeriod) {
    Scena sc;
    // Starting at 47, five raises lead to 52 and carry play across 50, so text, meter, icons and
    // the flag checked below all have to change over.
    sc.sacuvano({50, 47, 50, 50, 50});
    sc.napravi();
    KM::SobaZaIgruiKadJeMazis = true;
    sc.doSekunde(13);  // up at the counter's 0 (the next frame), 3, 6, 9 and 12
    sc.proveriPrikaz(Igra, 52);
    EXPECT_FALSE(KM::hoceDaseIgra);
    KM::SobaZaIgruiKadJeMazis = false;  // the drain takes over: next due when the counter reads 24
    // The due time at 12 passed during the stroking, so the drain waits for the next multiple of
    // its 12 s period. At 23.375 the counter still reads 23; at 23.5 it rounds to 24.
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
    // The drain period for dressing is 20 s, so a point would have gone by now if the room didn't
    // hold it back.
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
    // The next multiple of 4 is 36, which the counter shows from 35.5 to 36.5. That is nine frames
    // again, so 49 becomes 58 and passes 50, which switches the flag below off.
    sc.proveriPrikaz(Dress, 58);
    EXPECT_FALSE(KM::HoceDaSePreslvlaci);
}

// A meal waits for the next due second of the food raise and then adds 10, held at 100, so 95
// gives 100. The bites left follow the new level: (114.5 - 40) / 15 is 4.97 and gives 4, 60 gives
// 3, and 100 gives 0. Hunger goes by the new level too, so 40 is still hungry and 60 is not.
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
        // At 1.125 s the counter still reads 1, so the meal is pending and the level must not have
        // moved.
        EXPECT_EQ(sc.nivo(Hrana), s.pre);
        sc.doSekunde(1.625);  // reads 2
        sc.proveriPrikaz(Hrana, s.posle);
        // Clearing the flag is what limits the meal to one gain. The counter reads 2 on several
        // frames, and a flag left standing would add 10 on each of them.
        EXPECT_FALSE(KM::PojeoHranu);
        EXPECT_EQ(KM::kolikoDaJede, s.zalogaja);
        EXPECT_EQ(KM::GladnaMacka, s.gladna);
        sc.doSekunde(20);
        EXPECT_EQ(sc.nivo(Hrana), s.posle);  // one meal, ten points; no drain in the kitchen
    }
}

TEST(KontrolaEnergijaTick, CleanlinessFallingBelowFiftyAsksForTheDirtyLookOnce) {
    Scena sc;
    // A period of 2 puts the drops at counter values 2, 4, 6, 8 and 10, so the need crosses below
    // 50 on the third one.
    sc.periodi.kupanjeDole = 2;
    sc.sacuvano({50, 50, 50, 50, 52});
    sc.napravi();
    sc.doSekunde(4.0);  // 51, 50
    EXPECT_EQ(sc.nivo(Kupanje), 50);
    EXPECT_FALSE(KM::TraziDaSeKupa);
    EXPECT_EQ(sc.macka->broj("PodesiDaLiJePrljava"), 0);
    sc.doSekunde(10.0);  // 49, 48, 47
    EXPECT_EQ(sc.nivo(Kupanje), 47);
    EXPECT_TRUE(KM::TraziDaSeKupa);
    // 49, 48 and 47 are all below 50, but the message belongs to the crossing from 50 to 49, so
    // the two later drops must not repeat it.
    EXPECT_EQ(sc.macka->broj("PodesiDaLiJePrljava"), 1);
}

// ---------------------------------------------------------------- bathroom and meals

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
        // Sent after the bathroom flag is set and before the washing begins; the message by itself
        // must not move the level, as the check after 20 s confirms.
        sc.dugmici->sendMessage("IzracnajEnergijuKupatila");
        sc.doSekunde(20);
        EXPECT_EQ(sc.nivo(Kupanje), s.pocetak);  // in the bathroom nothing moves until the washing
        // The test raises this flag and the component lowers it when the wash has been counted,
        // which ends the loop below. The time limit keeps the test from hanging if that doesn't
        // happen.
        KM::DaLiJeOkupana = true;
        while (KM::DaLiJeOkupana && sc.e.time().time() < 200) sc.frejm();
        sc.proveriPrikaz(Kupanje, s.prvoPranje);
        EXPECT_EQ(KM::TraziDaSeKupa, s.prvoPranje < 50);
        // Still in the bathroom and with no new message in between, so this wash has to know that
        // a first one took place.
        KM::DaLiJeOkupana = true;
        while (KM::DaLiJeOkupana && sc.e.time().time() < 400) sc.frejm();
        sc.proveriPrikaz(Kupanje, 100);
        EXPECT_FALSE(KM::TraziDaSeKupa);
        // Another 20 s exceeds the 15 s drain period, which shows that the bathroom holds the
        // level after the washing too.
        sc.doSekunde(sc.e.time().time() + 20);
        EXPECT_EQ(sc.nivo(Kupanje), 100);
    }
}

// The loss applies within the call, with no frame in between, and stops at 0: 15 less 20 gives 0.
// The message goes out for each real loss, even at 50, which doesn't count as dirty yet. An amount
// of zero or less changes nothing and sends nothing.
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
        EXPECT_EQ(sc.macka->broj("PodesiDaLiJePrljava"), s.poruka);
    }
    // Without the pet controller in the scene the loss still counts.
    Scena sc;
    sc.sacuvano({50, 50, 50, 50, 70});
    sc.napravi();
    // An inactive object receives no messages, so its list stays empty while the level is still
    // lowered and stored.
    sc.macka->gameObject().setActive(false);
    sc.ke->UmanjiEnergijuKupatiloInstant(20);
    EXPECT_EQ(sc.sacuvan(Kupanje), 50);
    EXPECT_TRUE(sc.macka->poruke.empty());
}

TEST(KontrolaEnergijaKuhinja, FoodOperationsForTheOtherRooms) {
    Scena sc;
    sc.sacuvano({50, 50, 50, 60, 50});
    sc.napravi();
    EXPECT_EQ(sc.ke->GetEnergijaKuhinjaPercent(), 60);
    EXPECT_TRUE(sc.ke->IsEnergijaKuhinjaBelow(61));
    // The comparison is strict: a level of 60 is not below 60.
    EXPECT_FALSE(sc.ke->IsEnergijaKuhinjaBelow(60));
    // The return value is the level after the call. Amounts of zero or less return it unchanged
    // instead of adding food.
    EXPECT_EQ(sc.ke->ConsumeEnergijaKuhinja(0), 60);
    EXPECT_EQ(sc.ke->ConsumeEnergijaKuhinja(-10), 60);
    EXPECT_EQ(sc.ke->ConsumeEnergijaKuhinja(15), 45);
    sc.proveriPrikaz(Hrana, 45);
    EXPECT_TRUE(KM::GladnaMacka);
    EXPECT_EQ(KM::kolikoDaJede, 4);  // trunc(69.5 / 15)
    // More than is left empties the need, so the result stops at 0 and doesn't go negative.
    EXPECT_EQ(sc.ke->ConsumeEnergijaKuhinja(500), 0);
    sc.proveriPrikaz(Hrana, 0);
    // Nothing wired: the level and the store still follow.
    Scena gola;
    gola.sacuvano({});
    gola.napravi();
    // The references are cleared after start-up, so it is the call below that has to cope with a
    // missing meter, text and icon pair.
    gola.ke->kuhinjaCutof.reset();
    gola.ke->energijaKuhinjaText = nullptr;
    gola.ke->ikoniceKuhinja.clear();
    EXPECT_EQ(gola.ke->ConsumeEnergijaKuhinja(5), 45);
    EXPECT_EQ(gola.sacuvan(Hrana), 45);
}

// ---------------------------------------------------------------- sleep, light and potion

TEST(KontrolaEnergijaSpavanje, ReachingFullWakesTheCatOncePerReach) {
    Scena sc;
    // Three points short of full and rising every 2 s while asleep, the cat reaches 100 early in
    // the 20 s, which leaves several more ticks at 100 to check for repeated messages.
    sc.sacuvano({97, 50, 50, 50, 50});
    sc.napravi();
    KM::DaliSpava = true;
    sc.doSekunde(20);
    sc.proveriPrikaz(Spavanje, 100);
    EXPECT_FALSE(KM::DaLiHoceDaSpava);
    EXPECT_EQ(sc.glavni->broj("UpaliSvetlo"), 1);  // the later ticks at 100 stay quiet

    // Awake it drops below 100; asleep again it climbs back and wakes the cat again.
    sc.doSekunde(21);  // wake between due seconds of the drain, so it has one step to wait
    KM::DaliSpava = false;
    // The next drain is due when the counter reads 30, from 29.5 on, so exactly one point has gone
    // by this time.
    sc.doSekunde(30);
    EXPECT_EQ(sc.nivo(Spavanje), 99);
    KM::DaliSpava = true;
    sc.doSekunde(40);
    EXPECT_EQ(sc.nivo(Spavanje), 100);
    EXPECT_EQ(sc.glavni->broj("UpaliSvetlo"), 2);
}

// With tutorijalUklj set the level doesn't climb point by point but glides to between 100 and 101.
// The text is cut to 100%, the light message comes once, and the stored value stays at 35.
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
    EXPECT_EQ(sc.glavni->broj("UpaliSvetlo"), 1);
}

TEST(KontrolaEnergijaSpavanje, APotionApproaches101AndItsLastFrameShowsAndStores100) {
    for (bool spava : {false, true}) {
        SCOPED_TRACE(spava ? "asleep" : "awake");
        Scena sc;
        sc.sacuvano({40, 50, 50, 50, 50});
        sc.napravi();
        KM::DaliSpava = spava;
        sc.doSekunde(1.0);  // past the first due second, so only the potion moves the level
        // The message takes effect during the call: the new level is logged at once with its
        // fraction cut off, before another frame runs.
        sc.dugmici->sendMessage("PopioPotionSpavacaSoba");
        EXPECT_TRUE(sc.e.log().contains("Nova Energija SPavaca soba je " + std::to_string(int(sc.nivo(Spavanje)))));
        float bilo = sc.nivo(Spavanje);
        int frejmova = 0;
        // Until the last frame the level must rise on each frame and no light message may come.
        // The frame limit stops the loop if 100 is not reached.
        while (sc.nivo(Spavanje) < 100 && frejmova < 200) {
            sc.frejm();
            ++frejmova;
            if (sc.nivo(Spavanje) < 100) {
                EXPECT_GT(sc.nivo(Spavanje), bilo);
                bilo = sc.nivo(Spavanje);
                EXPECT_EQ(sc.glavni->broj("UpaliSvetlo"), 0);
            }
        }
        EXPECT_LT(frejmova, 30);  // a potion works within seconds
        EXPECT_EQ(sc.nivo(Spavanje), 100.0f);  // the last frame: 101, then down by one
        sc.proveriPrikaz(Spavanje, 100);
        EXPECT_EQ(sc.glavni->broj("UpaliSvetlo"), spava ? 1 : 0);
        // Twelve seconds cover one due second of the 10 s drain but not two, so awake the level
        // reads exactly 99. Asleep it must stay at 100 without a second light message.
        sc.doSekunde(sc.e.time().time() + 12);
        if (spava) {
            EXPECT_EQ(sc.nivo(Spavanje), 100);
            EXPECT_EQ(sc.glavni->broj("UpaliSvetlo"), 1);
        } else {
            EXPECT_EQ(sc.nivo(Spavanje), 99);  // the potion is over: the drain goes on
        }
    }
}

// ---------------------------------------------------------------- back key, pause, resume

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
        // The clock moves on after the stamps were written, so a stamp equal to now() can only
        // come from a new save.
        sc.sat->advance(300);
        // The flag is raised after start-up, just before the key press, so it is the back key and
        // not start-up that sees the screen as open.
        if (s.fleg) *s.fleg = true;
        Komunikacija::Chartboost = s.chartboost;
        drive.key("back");
        EXPECT_EQ(sc.e.quitRequested(), s.izlazi);
        EXPECT_EQ(sc.e.log().count("********** "), 1u);
        EXPECT_EQ(sc.komunikacija->broj("SkloniChartboost"), s.chartboost ? 1 : 0);
        EXPECT_EQ(sc.komunikacija->broj("ObrisiStareNotif"), s.izlazi ? 1 : 0);
        bool sacuvano = sc.e.log().contains(" Izalimz iz Igre osavljen da spava  ne energija je 50");
        EXPECT_EQ(sacuvano, s.izlazi);
        EXPECT_EQ(sc.vreme(Spavanje) == sc.sat->now(), s.izlazi);
        EXPECT_EQ(!sc.ke->poslednjiPlan().empty(), s.izlazi);
    }
    Scena sc;
    Driver drive(sc.e, Scena::dt);
    sc.sacuvano({});
    sc.napravi();
    // Two flags are raised together to pin the logged line: four values, written as the words True
    // and False in a fixed order.
    KM::GlavnaSoba = true;
    KM::MuzickaSoba = true;
    drive.key("back");
    EXPECT_TRUE(sc.e.log().contains("********** False False True True"));
}

// Both ways of pausing save the sleep record and the five stamps. When an ad was asked for, the
// old reminders are left alone and no new plan is made, and resuming clears the request so that
// the next pause counts as leaving.
TEST(KontrolaEnergijaZivot, PauseSavesAndPlansTheRemindersUnlessAnAdWasAskedFor) {
    for (bool reklama : {false, true}) {
        SCOPED_TRACE(reklama ? "ad requested" : "player left");
        Scena sc;
        sc.sacuvano({}, 0, "ne");
        sc.napravi();
        sc.sat->advance(600);
        // The record was saved as "ne", so finding "da" afterwards proves that the pause wrote the
        // present state.
        KM::DaliSpava = true;
        Komunikacija::pozvaneReklame = reklama;
        sc.e.setPaused(true);
        EXPECT_EQ(sc.e.prefs().getString("OstavljenDaSpava"), "da");
        EXPECT_TRUE(sc.e.log().contains(" Izalimz iz Igre osavljen da spava  da energija je 50"));
        for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.vreme(p), sc.sat->now()) << kVremena[p];
        EXPECT_EQ(sc.komunikacija->broj("ObrisiStareNotif"), reklama ? 0 : 1);
        EXPECT_EQ(sc.ke->poslednjiPlan().empty(), reklama);
        EXPECT_EQ(sc.e.log().contains(" Notifikacija za nekoliko dana "), !reklama);
        sc.e.setPaused(false);
        EXPECT_FALSE(Komunikacija::pozvaneReklame);
    }
}

TEST(KontrolaEnergijaZivot, ResumeRereadsAndCatchesUp) {
    for (bool spava : {false, true}) {
        SCOPED_TRACE(spava ? "left asleep" : "left awake");
        Scena sc;
        sc.sacuvano({});
        sc.napravi();
        KM::DaliSpava = spava;
        // No frame runs between pause and resume, so the changes come from the resume itself. An
        // hour gives the same results as an hour away at start-up.
        sc.e.setPaused(true);
        sc.sat->advance(3600);
        sc.e.setPaused(false);
        EXPECT_TRUE(sc.e.log().contains("****** Vraca se u IGRU ***** "));
        Nivoi posle = spava ? Nivoi{100, 35, 44, 20, 38} : Nivoi{38, 35, 44, 20, 38};
        for (int p = 0; p < 5; ++p) sc.proveriPrikaz(p, posle[p]);
        EXPECT_EQ(sc.glavni->poruke.size(), 1u);  // the start-up room was chosen once, at start
    }
    // During the first run the levels are not re-read.
    Scena sc;
    sc.sacuvano({});
    sc.napravi();
    // With this flag set even an hour away must leave all five levels at 50 after the resume.
    KontrolaEnergija::tutorijalUklj = true;
    sc.e.setPaused(true);
    sc.sat->advance(3600);
    sc.e.setPaused(false);
    for (int p = 0; p < 5; ++p) EXPECT_EQ(sc.nivo(p), 50) << kKljuc[p];
}

// Without a first frame the component hasn't started. A pause that saved now would turn the stored
// "ne" into "da", and a resume would write its log line.
TEST(KontrolaEnergijaZivot, PauseAndResumeBeforeStartUpAreIgnored) {
    Scena sc;
    sc.sacuvano({}, 0, "ne");
    sc.napravi(false);
    KM::DaliSpava = true;
    sc.e.setPaused(true);
    sc.e.setPaused(false);
    EXPECT_EQ(sc.e.prefs().getString("OstavljenDaSpava"), "ne");
    EXPECT_FALSE(sc.e.log().contains("Vraca se u IGRU"));
}

// Disabling renews all five stamps but leaves the sleep record as it was, although the cat is
// asleep by then. A full save, as on pause, would store "da" and write the log line checked below.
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

// ---------------------------------------------------------------- reminders

TEST(KontrolaEnergijaPodsetnici, ThePlanPicksOneReminderAndTheSeveralDaysOne) {
    struct Slucaj {
        const char* ime;
        int sat;
        bool spava;
        Nivoi n;
        const char* vrsta;  // nullptr: only the several-days reminder
        int kasnjenje;
        std::string log;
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
    // The test reads the table on its own, so the planned texts are compared with the file and not
    // with what the component claims to have read.
    std::optional<std::string> xml = Resources().loadText("Notifikacije/Engleski");
    ASSERT_TRUE(xml);
    std::string why;
    XmlTable tabela = XmlTable::parse(*xml, &why);
    ASSERT_TRUE(tabela.ok()) << why;
    ASSERT_EQ(tabela.size(), 10u);
    for (size_t i = 0; i < tabela.size(); ++i) EXPECT_FALSE(tabela.text(i).empty()) << i;

    // Reminders that would land at night move by 12 hours, or 43200 s. Play planned at 19:00 would
    // fall at 21:00:01 and becomes 50401 s, while landing just after 8:00 or 20:00 leaves 7201 s.
    // The same shift turns 1800 into 45000 and 1500 into 44700.
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        Scena sc(s.sat);
        sc.sacuvano(s.n);
        sc.napravi();
        KM::DaliSpava = s.spava;
        sc.e.setPaused(true);
        const auto& plan = sc.ke->poslednjiPlan();
        ASSERT_EQ(plan.size(), s.vrsta ? 2u : 1u);
        if (s.vrsta) {
            EXPECT_EQ(plan[0].vrsta, s.vrsta);
            EXPECT_EQ(plan[0].kasnjenje, s.kasnjenje);
            EXPECT_EQ(sc.e.log().count(s.log), 1u);
            // Some reminders have several texts to draw from, so any one of the listed entries is
            // accepted.
            bool izTabele = false;
            for (int i : s.tekstovi) izTabele = izTabele || plan[0].tekst == tabela.text(size_t(i));
            EXPECT_TRUE(izTabele) << plan[0].tekst;
        }
        // The reminder for several days comes last in the plan and is present in each case, also
        // when no need calls for one.
        EXPECT_EQ(plan.back().vrsta, "nekolikoDana");
        EXPECT_EQ(plan.back().tekst, tabela.text(7));
        EXPECT_EQ(sc.e.log().count(" Notifikacija za nekoliko dana "), 1u);
        EXPECT_EQ(sc.e.log().count(" Notifikacija trazi"), s.vrsta ? 1u : 0u);
        EXPECT_EQ(sc.e.log().count("reminder table"), 0u);
    }
}

// A scratch resource folder that lives as long as the object. It has to be declared before the
// scene that reads from it, so that it is removed after that scene is gone.
struct PrivremeniFolder {
    std::filesystem::path put;
    PrivremeniFolder() {
        put = std::filesystem::temp_directory_path() /
              ("purr-podsetnici-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(put / "Notifikacije");
    }
    ~PrivremeniFolder() {
        // The form with an error code doesn't throw, so a failed clean-up can't end the test
        // program from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(put, ec);
    }
    void pisi(const std::string& ime, const std::string& sadrzaj) const {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before anything reads it. Binary mode keeps the bytes as given.
        std::ofstream(put / "Notifikacije" / (ime + ".xml"), std::ios::binary) << sadrzaj;
    }
};

TEST(KontrolaEnergijaPodsetnici, AMissingOrBrokenTableIsReportedAndThePlanGoesOn) {
    PrivremeniFolder folder;
    // The second entry and the root are left open, so the file exists but can't be parsed, which
    // has to give a different warning from a missing file.
    folder.pisi("Engleski", "<a><b>one</b><b>two");
    // Three entries are enough for the play reminder, which draws from 0 to 2, but not for the
    // several-days one, which needs entry 7.
    folder.pisi("Francuski", "<a><b>un</b><b>deux</b><b>trois</b></a>");
    // The second row names a path that would lead to the French file written above, and it must
    // still be reported as having no table.
    struct Slucaj {
        const char* jezik;
        const char* upozorenje;
        bool igraImaTekst;
    } slucajevi[] = {
        {"Klingonski", "no reminder table \"Notifikacije/Klingonski\"", false},
        {"../Notifikacije/Francuski", "no reminder table", false},
        {"Engleski", "reminder table \"Notifikacije/Engleski\" cannot be read", false},
        {"Francuski", "reminder table \"Notifikacije/Francuski\" has no entry 7", true},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.jezik);
        Scena sc;
        // The folder has to be set before the pause, since that is when the reminder plan and its
        // texts are made.
        sc.e.resources().setRoot(folder.put);
        sc.sacuvano({50, 30, 50, 50, 50});
        sc.e.prefs().setString("jezik", s.jezik);
        sc.napravi();
        sc.e.setPaused(true);
        EXPECT_TRUE(sc.e.log().contains(s.upozorenje));
        const auto& plan = sc.ke->poslednjiPlan();
        ASSERT_EQ(plan.size(), 2u);
        // The delay doesn't depend on the table, so a reminder without text keeps its place and
        // its time in the plan.
        EXPECT_EQ(plan[0].kasnjenje, 7201);
        EXPECT_EQ(!plan[0].tekst.empty(), s.igraImaTekst);
        EXPECT_TRUE(plan[1].tekst.empty());
        EXPECT_TRUE(sc.e.log().contains(" Notifikacija trazi da se igra 7201 sec. "));
    }
}

TEST(KontrolaEnergijaPodsetnici, ArabicTextsAreShaped) {
    PrivremeniFolder folder;
    std::string ulaz = "<a>";
    // The number at the end makes each entry different, so the result shows which one was chosen.
    // The space in front of it also ends the last hex escape, which would otherwise swallow a
    // following digit.
    for (int i = 0; i < 10; ++i) ulaz += "<t>\xd9\x82\xd8\xb7\xd8\xa9 " + std::to_string(i) + "</t>";  // "cat" + i
    folder.pisi("Arapski", ulaz + "</a>");
    Scena sc;
    sc.e.resources().setRoot(folder.put);
    // Sleep at 5 calls for the sleep reminder, whose text is entry 6.
    sc.sacuvano({5, 50, 50, 50, 50});
    sc.e.prefs().setString("jezik", "Arapski");
    sc.napravi();
    sc.e.setPaused(true);
    const auto& plan = sc.ke->poslednjiPlan();
    ASSERT_EQ(plan.size(), 2u);
    std::string sirov6 = "\xd9\x82\xd8\xb7\xd8\xa9 6";
    EXPECT_EQ(plan[0].tekst, ArabicShaper::shape(sirov6));
    // Together with the line above this shows that shaping really changed the text; equality alone
    // would also hold if the shaper returned its input.
    EXPECT_NE(plan[0].tekst, sirov6);
    EXPECT_EQ(plan[1].tekst, ArabicShaper::shape("\xd9\x82\xd8\xb7\xd8\xa9 7"));
}

// ---------------------------------------------------------------- the hungry-cat cloud

TEST(UgasiOblakGladnaMacka, TheCloudHidesTheSwitchForTwoSecondsAndGivesBackTheOneThatShowed) {
    struct Slucaj {
        bool ugasi, upali;        // which buttons show before the cloud
        bool ugasiPosle, upaliPosle;
    } slucajevi[] = {{true, false, true, false}, {false, true, false, true}, {true, true, true, false},
                     {false, false, false, false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string("off ") + (s.ugasi ? "shown" : "hidden") + ", on " + (s.upali ? "shown" : "hidden"));
        resetujSve();
        Engine e;
        GameObject* oblak;
        GameObject* upali;
        GameObject* ugasi;
        {
            auto scope = e.building();
            upali = &e.createObject("UpaliSvetlo");
            ugasi = &e.createObject("UgasiSvetlo");
            oblak = &e.createObject("OblacicGladnaMacka");
            auto& c = oblak->addComponent<ugasiOblakGladnaMacka>();
            c.upaliSvetlo = upali;
            c.ugasiSvetlo = ugasi;
            // The cloud is put away inside the scope so that it doesn't start hiding buttons
            // before the case has set them up.
            oblak->setActive(false);
        }
        upali->setActive(s.upali);
        ugasi->setActive(s.ugasi);
        e.step(0.1f);
        oblak->setActive(true);
        // Checked with no frame in between, so both buttons must be hidden as part of showing the
        // cloud.
        EXPECT_FALSE(upali->activeSelf());
        EXPECT_FALSE(ugasi->activeSelf());
        // At 1.8 s the cloud must still be there and at 2.1 s it must be gone. The margins keep
        // the check clear of the exact 2 s mark, which steps of 0.1 might miss by rounding.
        e.run(1.8, 0.1f);
        EXPECT_TRUE(oblak->activeSelf());
        e.run(0.3, 0.1f);
        EXPECT_FALSE(oblak->activeSelf());
        EXPECT_EQ(ugasi->activeSelf(), s.ugasiPosle);
        EXPECT_EQ(upali->activeSelf(), s.upaliPosle);
    }
}

TEST(UgasiOblakGladnaMacka, HiddenEarlyItGivesTheSwitchBackAtOnceAndCanShowAgain) {
    Engine e;
    GameObject* upali;
    GameObject* oblak;
    {
        auto scope = e.building();
        upali = &e.createObject("UpaliSvetlo");
        oblak = &e.createObject("OblacicGladnaMacka");
        // Only one button is wired, so the cloud must also work with the other reference unset. It
        // starts out active here, so the button is hidden as soon as the scope closes.
        oblak->addComponent<ugasiOblakGladnaMacka>().upaliSvetlo = upali;
    }
    EXPECT_FALSE(upali->activeSelf());
    e.run(0.5, 0.1f);
    // Hiding the cloud from outside after 0.5 s must return the button within the call, without
    // waiting for the rest of the two seconds.
    oblak->setActive(false);
    EXPECT_TRUE(upali->activeSelf());
    oblak->setActive(true);
    EXPECT_FALSE(upali->activeSelf());
    // Had the first showing's timer gone on, it would have run out 1.5 s into this one and hidden
    // the cloud too soon.
    e.run(1.9, 0.1f);
    EXPECT_TRUE(oblak->activeSelf());  // the new showing has its own two seconds
    e.run(0.2, 0.1f);
    EXPECT_FALSE(oblak->activeSelf());
    EXPECT_TRUE(upali->activeSelf());
}

}  // namespace
