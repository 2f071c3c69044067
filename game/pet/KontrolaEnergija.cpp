/*
 * Keeps five need levels between 0 and 100 that drain with time, in play and away. awake loads
 * them, start charges the time since the last stamp, and update then advances one shared timer
 * whose rounded seconds tell each need's step when it is due. The steps read where the cat is from
 * KontrolaMacke's statics, write its wishes back there, and show and store the level through the
 * kPotrebe table. Leaving writes the sleep record and the stamps before the reminders are planned;
 * a resume reads the stored levels again and repeats the catch-up.
 */
#include "game/pet/KontrolaEnergija.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/helpers/Tekst.h"
#include "game/localization/IzgledJezika.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"
#include "game/start/StoredTime.h"
#include "game/ui/kontrolaEkrana.h"

using KM = KontrolaMacke;

namespace {

template <class T>
T clamp100(T v) { return std::clamp(v, T(0), T(100)); }

// A level changed by whole minutes away; the minutes may be any size (a clock far off).
float pomeri(float level, long long delta) { return float(double(level) + double(delta)); }
// Limited while still a long long, so a huge minute count cannot wrap when narrowed to int; the
// callers then clamp to 0..100.
int pomeri(int level, long long delta) { return int(std::clamp<long long>(level + delta, -1000, 1000)); }

// Seconds of a reminder, moved by 12 hours when it would land at night (before 8 or after 20).
int danju(int sekundi, int sadaSat) {
    // Works in whole hours, without the minutes of the current one. At 19 h a reminder in 7200 s
    // falls on 21 and moves to 9 the next morning; one that falls on 20 stays. Night runs from 21
    // to 7, so 12 hours more always lands between 9 and 19.
    int sat = (sadaSat + sekundi / 3600) % 24;
    return (sat < 8 || sat > 20) ? sekundi + 43200 : sekundi;
}

}  // namespace

void KontrolaEnergija::resetStatics() { tutorijalUklj = false; }

KontrolaEnergija::KontrolaEnergija() {
    on("PopioPotionSpavacaSoba", &KontrolaEnergija::PopioPotionSpavacaSoba);
    on("IzracnajEnergijuKupatila", &KontrolaEnergija::IzracnajEnergijuKupatila);
}

// ---------------------------------------------------------------- the five needs

const KontrolaEnergija::Opis KontrolaEnergija::kPotrebe[kBrojPotreba] = {
    {&Kljuc::EnergijaSpavacaSoba, &KontrolaEnergija::energijaSpavacaSobaText, &KontrolaEnergija::spavacaSobaCutof,
     &KontrolaEnergija::ikoniceSpavaca, Prag::Iznad49,
     [](const KontrolaEnergija& k) { return k.energijaSpavacaSoba; },
     [](KontrolaEnergija& k, int v) { k.energijaSpavacaSoba = float(v); }},
    {&Kljuc::EnergijaSobaIgra, &KontrolaEnergija::energijaSobazaIgranjeText, &KontrolaEnergija::sobaZaIgruCutof,
     &KontrolaEnergija::ikoniceSobaZaIgru, Prag::Iznad49,
     [](const KontrolaEnergija& k) { return k.energijaSobaIgra; },
     [](KontrolaEnergija& k, int v) { k.energijaSobaIgra = float(v); }},
    {&Kljuc::EnergijaSobaDress, &KontrolaEnergija::energijaSobaDressText, &KontrolaEnergija::sobaZaDressCutof,
     &KontrolaEnergija::ikoniceDressUpSoba, Prag::Ispod50,
     [](const KontrolaEnergija& k) { return float(k.energijaSobaDress); },
     [](KontrolaEnergija& k, int v) { k.energijaSobaDress = v; }},
    {&Kljuc::EnergijaKuhinja, &KontrolaEnergija::energijaKuhinjaText, &KontrolaEnergija::kuhinjaCutof,
     &KontrolaEnergija::ikoniceKuhinja, Prag::Iznad49,
     [](const KontrolaEnergija& k) { return k.energijaKuhinja; },
     [](KontrolaEnergija& k, int v) { k.energijaKuhinja = float(v); }},
    {&Kljuc::EnergijaKupatilo, &KontrolaEnergija::energijaKupatiloText, &KontrolaEnergija::kupatiloCutof,
     &KontrolaEnergija::ikoniceKupatilo, Prag::Ispod50,
     [](const KontrolaEnergija& k) { return float(k.energijaKupatilo); },
     [](KontrolaEnergija& k, int v) { k.energijaKupatilo = v; }},
};

void KontrolaEnergija::postaviMeter(Potreba p) {
    const auto& m = this->*kPotrebe[p].meter;
    if (!m) return;
    // The cutoff runs against the level: 40 gives 0.6, an empty need 1, and a full one 0, which
    // the next line raises.
    float v = 1.0f - nivo(p) / 100.0f;
    if (v <= 0.01f) v = 0.02f;  // a full meter keeps a sliver of its edge
    m->setFloat("_Cutoff", v);
}

void KontrolaEnergija::postaviIkonice(Potreba p) {
    const auto& par = this->*kPotrebe[p].ikonice;
    const float level = nivo(p);
    // The two rules differ only between 49 and 50: a float level of 49.5 is fine under Iznad49 and
    // low under Ispod50. For the two integer needs they would agree.
    bool nisko = kPotrebe[p].prag == Prag::Iznad49 ? !(level > 49) : level < 50;
    if (par.size() > 0 && par[0]) par[0]->setActive(!nisko);
    if (par.size() > 1 && par[1]) par[1]->setActive(nisko);
}

void KontrolaEnergija::postaviTekst(Potreba p) {
    // The fraction is cut, not rounded: 49.9 reads "49%".
    if (engine::TextMesh* tm = (this->*kPotrebe[p].tekst).get()) tm->text = std::to_string(int(nivo(p))) + "%";
}

void KontrolaEnergija::prikazi(Potreba p) {
    postaviMeter(p);
    postaviIkonice(p);
    postaviTekst(p);
}

void KontrolaEnergija::sacuvaj(Potreba p) {
    // Every write is a commit of its own, and a need often stands still (full, empty, or back
    // from a short pause): a level the store already holds is not written again.
    const IntPref& kljuc = *kPotrebe[p].kljuc;
    const int v = int(nivo(p));
    // The default must differ from v, or a missing key would look as if it already held the level.
    // For 73 the default is 74, so an absent key reads 74 and the write goes ahead; the largest
    // int steps down because adding 1 would overflow.
    const int nijeTo = v == std::numeric_limits<int>::max() ? v - 1 : v + 1;  // absent or not an integer
    if (prefs().getInt(kljuc.key, nijeTo) == v) return;
    kljuc.set(prefs(), v);
}

void KontrolaEnergija::prikaziISacuvaj(Potreba p) {
    prikazi(p);
    sacuvaj(p);
}

// ---------------------------------------------------------------- lifecycle

void KontrolaEnergija::awake() {
    for (int i = 0; i < kBrojPotreba; ++i) {
        const Opis& o = kPotrebe[i];
        // Here a missing level gets the key's own default, unlike the resume, which takes 0. Only
        // the texts are set now; meters and icons follow with the catch-up in start.
        o.postavi(*this, o.kljuc->get(prefs()));
        postaviTekst(Potreba(i));
    }
}

// Measures the wash gap from the level that awake loaded.
void KontrolaEnergija::onEnable() { IzracnajEnergijuKupatila(); }

void KontrolaEnergija::start() {
    // Opens onApplicationPause, which ignores pauses and resumes until the catch-up is about to
    // run.
    onapppause = true;
    nadoknadiSve();
    KM::DaliHoceDaSeIgra = !(energijaSpavacaSoba < 10 || energijaKuhinja < 10 || energijaKupatilo < 10);
    blokadaPriUlasku = true;
    startRoutine("PodesiNaPocetku", PodesiNaPocetku());
}

engine::Routine KontrolaEnergija::PodesiNaPocetku() {
    co_await engine::wait(3);
    // No need drops before this, even with a tick that is due on every frame.
    jednom = jednom3 = jednom4 = jednom5 = jednom6 = true;
}

// Only the stamps are written, so the next catch-up counts from here; the sleep record stays as
// sacuvajSve last left it.
void KontrolaEnergija::onDisable() { upisiVremena(); }

void KontrolaEnergija::onApplicationPause(bool paused) {
    if (!onapppause) return;
    if (paused) {
        // Must come before the plan, which reads the sleep record written here. It also runs for
        // an ad, so the resume has fresh stamps to count from.
        sacuvajSve();
        if (Komunikacija::pozvaneReklame) return;  // the pause is the ad's: the player is still here
        if (find("Komunikacija")) send("Komunikacija", "ObrisiStareNotif");
        napraviPlanPodsetnika();
        return;
    }
    // Set before the catch-up, so nadoknadiSpavanje does not send the opening sleep level to
    // "Glavni" again.
    onResume = true;
    log().info("****** Vraca se u IGRU ***** ");
    // During the tutorial the sleep level is not stored, so reading it back would undo the first
    // night's progress.
    if (blokadaPriUlasku && !tutorijalUklj) {
        // Every level is read again, food too, with 0 for one that is missing.
        for (const Opis& o : kPotrebe) o.postavi(*this, o.kljuc->get(prefs(), 0));
        nadoknadiSve();
    }
    Komunikacija::pozvaneReklame = false;
}

// ---------------------------------------------------------------- catch-up

long long KontrolaEnergija::minutaOd(const StampPref& kljuc) {
    const engine::WallClock& sat = engine().wallClock();
    auto tada = kljuc.get(prefs(), sat);
    if (!tada) {
        // Without a readable stamp nothing is known about the time away: count none.
        log().warning(std::string("KontrolaEnergija: \"") + kljuc.key +
                      "\" is missing or is not a time stamp; no time away is counted");
        return 0;
    }
    // Whole minutes, cut towards zero: 7 min 59 s counts as 7. A clock set back gives a negative
    // count, which moves the levels the other way within the callers' clamps.
    return (sat.now().ticks - tada->ticks) / (60 * engine::kTicksPerSecond);
}

void KontrolaEnergija::nadoknadiSpavanje() {
    std::string ostavljen = Kljuc::OstavljenDaSpava.get(prefs());
    if (ostavljen == "ne" || ostavljen == "da") {
        long long m = minutaOd(Kljuc::StaroVremeSpavacaSoba);
        // Awake costs a point every 5 minutes, asleep earns 2 a minute. After an hour 80 becomes
        // 68 awake, while 40 asleep becomes 160 and is clamped to 100.
        energijaSpavacaSoba = pomeri(energijaSpavacaSoba, ostavljen == "ne" ? -(m / 5) : 2 * m);
        KM::SpavaJojSe = energijaSpavacaSoba <= 49;
        energijaSpavacaSoba = clamp100(energijaSpavacaSoba);
        postaviTekst(Spavanje);
        sacuvaj(Spavanje);
    }
    // An unknown record leaves the level, its text and its stored value as they were.
    postaviMeter(Spavanje);
    if (energijaSpavacaSoba == 0) KM::SpavaJojSe = true;
    KM::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    postaviIkonice(Spavanje);
    // Sent only on a plain opening, not on a return from a mini-game or a resume.
    if (!kontrolaEkrana::izIgrica && !onResume)
        send("Glavni", "EnergijaSpavacaSobaNaPocetku", int(energijaSpavacaSoba));
}

void KontrolaEnergija::nadoknadiIgru() {
    // A mini-game visit replaces the time drain instead of adding to it. From 40, entering alone
    // gives 70 and a finished game 100; without a visit an hour away leaves 25.
    if (KM::UsaoUMiniIgricu && !KM::PoceoDaIgraMiniIgricu) {
        KM::UsaoUMiniIgricu = false;
        energijaSobaIgra += 30;
    } else if (KM::PoceoDaIgraMiniIgricu) {
        // Both flags are spent here: a stale "entered" would credit the next resume with a
        // mini-game visit that never happened.
        KM::PoceoDaIgraMiniIgricu = false;
        KM::UsaoUMiniIgricu = false;
        energijaSobaIgra += 100;
    } else {
        energijaSobaIgra = pomeri(energijaSobaIgra, -(minutaOd(Kljuc::StaroVremeSobaIgra) / 4));
    }
    energijaSobaIgra = clamp100(energijaSobaIgra);
    prikaziISacuvaj(Igra);
}

void KontrolaEnergija::nadoknadiDress() {
    // The bedroom stamp serves here, for food and for the bath as well, because upisiVremena gives
    // all five keys the same instant. A point goes every 10 minutes, so 95 minutes cost 9.
    energijaSobaDress = clamp100(pomeri(energijaSobaDress, -(minutaOd(Kljuc::StaroVremeSpavacaSoba) / 10)));
    prikaziISacuvaj(Dress);
}

void KontrolaEnergija::nadoknadiKuhinju() {
    // The fastest drain of the five, a point every 2 minutes: an hour away takes 30.
    energijaKuhinja = clamp100(pomeri(energijaKuhinja, -(minutaOd(Kljuc::StaroVremeSpavacaSoba) / 2)));
    KM::GladnaMacka = energijaKuhinja <= 49;
    KM::kolikoDaJede = int((114 - energijaKuhinja) / 15 + 1);
    prikaziISacuvaj(Hrana);
}

void KontrolaEnergija::nadoknadiKupatilo() {
    // A point every 5 minutes, so an hour takes 12.
    energijaKupatilo = clamp100(pomeri(energijaKupatilo, -(minutaOd(Kljuc::StaroVremeSpavacaSoba) / 5)));
    KM::TraziDaSeKupa = energijaKupatilo < 50;
    prikaziISacuvaj(Kupanje);
}

// Each call charges the whole time since the stamps. It belongs right after the levels are loaded,
// by awake or by the resume; a second call without fresh stamps would take the same minutes twice.
void KontrolaEnergija::nadoknadiSve() {
    nadoknadiSpavanje();
    nadoknadiIgru();
    nadoknadiDress();
    nadoknadiKuhinju();
    nadoknadiKupatilo();
}

// ---------------------------------------------------------------- the tick

bool KontrolaEnergija::dospelo(float period) const {
    // A period of 0 is never due (the remainder is not a number).
    return std::fmod(r_, double(period)) == 0.0;
}

// The rounded second stays the same for many frames, and the latch lets only the first of them
// through. With a period of 60, r_ is 60 from about 59.5 to 60.5: one frame steps, the others are
// held back, and 61 arms the latch again. A period of 1 has no frame that is not due, so nothing
// here would re-arm it.
bool KontrolaEnergija::jednokratno(bool& latch, float period) {
    if (!dospelo(period)) {
        latch = true;
        return false;
    }
    if (!latch) return false;
    latch = false;
    return true;
}

void KontrolaEnergija::update() {
    raspolozenje();
    nazad();
    // Despite its name this clock serves all five steps, so it must advance and be rounded before
    // any of them runs.
    timerSpavacaSoba += time().deltaTime();
    r_ = std::nearbyint(timerSpavacaSoba);  // halves to even
    korakIgra();
    korakSpavanje();
    korakDress();
    korakKuhinja();
    korakKupatilo();
}

// Food goes before the bath and the bath before sleep; the first need below 10 decides alone. With
// food and bath both at 5 only hunger is raised, and TraziDaSeKupa keeps its value. This runs each
// frame before the steps, which may then set DaLiHoceDaSpava again from the sleep level.
void KontrolaEnergija::raspolozenje() {
    // A level of exactly 10 is neither low nor fine: it stops the chain and leaves the flags.
    if (energijaKuhinja < 10) {
        KM::DaliHoceDaSeIgra = false;
        KM::DaLiHoceDaSpava = false;
        KM::GladnaMacka = true;
    } else if (energijaKuhinja > 10) {
        if (energijaKupatilo < 10) {
            KM::DaliHoceDaSeIgra = false;
            KM::DaLiHoceDaSpava = false;
            KM::TraziDaSeKupa = true;
        } else if (energijaKupatilo != 10) {
            if (energijaSpavacaSoba < 10) {
                KM::DaliHoceDaSeIgra = false;
                KM::DaLiHoceDaSpava = true;
                KM::SpavaJojSe = true;
            } else if (energijaSpavacaSoba > 10) {
                KM::DaliHoceDaSeIgra = true;
            }
        }
    }
}

void KontrolaEnergija::korakIgra() {
    bool mazi = KM::SobaZaIgruiKadJeMazis;
    // Each direction has its own latch and period, so a drain that has just happened does not hold
    // back the first gain.
    if (mazi ? !jednokratno(jednom2, StepenPovecanjaEnergijeSobaIgra)
             : !jednokratno(jednom3, StepenSmanjivanjaEnergijeSobaIgra))
        return;
    energijaSobaIgra = mazi ? std::min(100.0f, energijaSobaIgra + 1) : std::max(0.0f, energijaSobaIgra - 1);
    KM::hoceDaseIgra = energijaSobaIgra <= 49;
    KM::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    prikaziISacuvaj(Igra);
}

void KontrolaEnergija::korakSpavanje() {
    bool spava = KM::DaliSpava;
    // The wake-up message re-arms whenever the level is below 100, however it got there
    // (a drain while awake, the time away), so a cat that sleeps its way back to 100 is woken.
    if (energijaSpavacaSoba < 100) jednomPosaljiporuku = true;

    // Three ways from here: awake or under a potion, asleep in the tutorial, and ordinary sleep.
    // The potion wins even when the cat sleeps.
    if (!spava || popioPotion) {
        bool dospeo = dospelo(StepenSmanjivanjaEnergije);
        if (!dospeo) jednom = true;
        bool potionGotov = false;
        if (popioPotion) {
            float dt = time().deltaTime();
            // Eases towards 101 because an approach to 100 would never pass it. From 50 with a
            // frame of 0.02 s it adds 51 * 0.04 = 2.04. The cap of 1 keeps a long frame from
            // overshooting.
            energijaSpavacaSoba += (101 - energijaSpavacaSoba) * std::min(1.0f, 2 * dt);
            if (energijaSpavacaSoba - 100 > 0.01f) {
                energijaSpavacaSoba = 101;
                popioPotion = false;
                jednom = true;
                potionGotov = true;
            }
        }
        // The frame that ends a potion steps at once, so 101 never shows or stays.
        if (jednom && (dospeo || potionGotov)) {
            // While the potion still works, a due second only refreshes the display and the store:
            // no point is taken and the latch stays open. On its last frame 101 loses 1 here and
            // becomes exactly 100.
            if (!popioPotion) {
                jednom = false;
                energijaSpavacaSoba -= 1;
            }
            energijaSpavacaSoba = std::max(0.0f, energijaSpavacaSoba);
            KM::SpavaJojSe = energijaSpavacaSoba <= 49;
            KM::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
            // Only a potion given to a sleeping cat gets this far with spava set; the flag keeps
            // the message to one.
            if (energijaSpavacaSoba >= 100 && spava && jednomPosaljiporuku) {
                jednomPosaljiporuku = false;
                send("Glavni", "UpaliSvetlo");
            }
            prikaziISacuvaj(Spavanje);
        }
        return;
    }

    if (tutorijalUklj) {
        // The first night eases towards full and is not stored.
        float dt = time().deltaTime();
        energijaSpavacaSoba += (101 - energijaSpavacaSoba) * std::min(1.0f, 0.8f * dt);
        if (energijaSpavacaSoba >= 100 && jednomPosaljiporuku) {
            jednomPosaljiporuku = false;
            send("Glavni", "UpaliSvetlo");
        }
        KM::SpavaJojSe = energijaSpavacaSoba <= 49;
        // Past 100 the meter stays as last drawn and the message is not armed again, so the light
        // is asked for once while the level creeps towards 101.
        if (energijaSpavacaSoba <= 100) {
            postaviMeter(Spavanje);
            jednomPosaljiporuku = true;
        }
        postaviIkonice(Spavanje);
        postaviTekst(Spavanje);
        return;
    }

    if (!jednokratno(jednom1, StepenPovecanjaEnergije)) return;
    energijaSpavacaSoba += 1;
    // Tested before the cap below. If the cat sleeps on at 100, each later tick reaches 101 and is
    // cut back, but the message has already gone.
    if (energijaSpavacaSoba >= 100 && jednomPosaljiporuku) {
        jednomPosaljiporuku = false;
        send("Glavni", "UpaliSvetlo");
    }
    KM::SpavaJojSe = energijaSpavacaSoba <= 49;
    KM::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    if (energijaSpavacaSoba >= 100) energijaSpavacaSoba = 100;
    else jednomPosaljiporuku = true;
    prikaziISacuvaj(Spavanje);
}

void KontrolaEnergija::korakDress() {
    if (!KM::DaLiJeUDressUPSoba) {
        if (!jednokratno(jednom4, StepenSmanjivanjaEnergijeSobaDress)) return;
        energijaSobaDress = std::max(0, energijaSobaDress - 1);
    } else {
        // A new outfit raises the need on every frame of the due second.
        if (!KM::DaLiJePromenioJednuKombinaciju || !dospelo(StepenPovecanjaEnergijeSobaDress)) return;
        // No latch here, so the gain depends on how many frames fall into the due second.
        energijaSobaDress = std::min(100, energijaSobaDress + 1);
    }
    KM::HoceDaSePreslvlaci = energijaSobaDress < 50;
    KM::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    prikaziISacuvaj(Dress);
}

void KontrolaEnergija::korakKuhinja() {
    if (!KM::Kuhinja) {
        // Refreshed on every frame outside the kitchen, before the latch can return. A level of
        // 100 gives 14.5 / 15, cut to 0; 99 gives 1 and 40 gives 4.
        KM::kolikoDaJede = int((114.5f - energijaKuhinja) / 15);
        if (!jednokratno(jednom5, StepenSmanjivanjaEnergijeKuhinja)) return;
        energijaKuhinja = std::max(0.0f, energijaKuhinja - 1);
        KM::GladnaMacka = energijaKuhinja <= 49;
    } else {
        // A meal counts on the next due frame of the food-up tick.
        if (!KM::PojeoHranu || !dospelo(StepenPovecanjaEnergijeKuhinja)) return;
        energijaKuhinja += 10;
        // Spends the meal, or the other frames of the same second would add 10 each.
        KM::PojeoHranu = false;
        if (energijaKuhinja > 100) {
            energijaKuhinja = 100;
            KM::GladnaMacka = false;
        }
        KM::kolikoDaJede = int((114.5f - energijaKuhinja) / 15);
        KM::GladnaMacka = energijaKuhinja <= 49;
    }
    KM::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    prikaziISacuvaj(Hrana);
}

void KontrolaEnergija::korakKupatilo() {
    if (KM::DaLiJeUKupatilo) {
        if (!KM::DaLiJeOkupana || !dospelo(StepenPovecanjaEnergijeKupatilo)) return;
        energijaKupatilo += 1;
        // From 40 the gap is 60, so the wash stops at 40 + 30 = 70. Then staraEnergija becomes 140
        // and the gap 30; the next stop would be 155, out of reach, so that wash runs on to 100.
        // The equality holds only because the level climbs by exactly 1.
        if (energijaKupatilo == staraEnergija + pomKupatilo / 2) {
            // One wash fills half of the gap; the next one in the same visit fills it up.
            KM::DaLiJeOkupana = false;
            staraEnergija = 2 * energijaKupatilo;
            pomKupatilo = 100 - energijaKupatilo;
        }
        if (energijaKupatilo > 99) {
            energijaKupatilo = 100;
            KM::DaLiJeOkupana = false;
        }
        if (energijaKupatilo > 49) {
            KM::TraziDaSeKupa = false;
            porukaTraziDaKupa = true;
        } else {
            KM::TraziDaSeKupa = true;
        }
    } else {
        if (!jednokratno(jednom6, StepenSmanjivanjaEnergijeKupatilo)) return;
        energijaKupatilo = std::max(0, energijaKupatilo - 1);
        if (energijaKupatilo > 49) {
            KM::TraziDaSeKupa = false;
            porukaTraziDaKupa = true;
        } else {
            KM::TraziDaSeKupa = true;
            // Tells "KontrolaMacke" once per fall: 50 to 49 sends, 48 is silent, and only a level
            // above 49 arms it again.
            if (porukaTraziDaKupa) {
                porukaTraziDaKupa = false;
                send("KontrolaMacke", "PodesiDaLiJePrljava");
            }
        }
    }
    KM::DaLiHoceDaSpava = energijaSpavacaSoba <= 99;
    prikaziISacuvaj(Kupanje);
}

void KontrolaEnergija::nazad() {
    if (!input().backReleased()) return;
    log().info(std::string("********** ") + Tekst::istina(KM::AktivanSettingsEkran) + " " +
               Tekst::istina(KM::aktivnidodatniekrani) + " " + Tekst::istina(KM::GlavnaSoba) + " " +
               Tekst::istina(KM::MuzickaSoba));
    // An open ad takes the Back press for itself, and nothing is saved.
    if (Komunikacija::Chartboost) {
        send("Komunikacija", "SkloniChartboost");
        return;
    }
    if (KM::AktivanSettingsEkran || KM::aktivnidodatniekrani || KM::MuzickaSoba || KM::klavirSoba) return;
    if (find("Komunikacija")) send("Komunikacija", "ObrisiStareNotif");
    // Same order as in a pause: save, then plan, since the plan reads the record just saved; only
    // then quit.
    sacuvajSve();
    napraviPlanPodsetnika();
    engine().requestQuit();
}

// ---------------------------------------------------------------- saving

void KontrolaEnergija::upisiVremena() {
    // One instant for all five, as the catch-up expects.
    std::string sada = StoredTime::now(engine().wallClock());
    for (const StampPref* k : {&Kljuc::StaroVremeSpavacaSoba, &Kljuc::StaroVremeSobaIgra, &Kljuc::StaroVremeSobaDress,
                               &Kljuc::StaroVremeKuhinja, &Kljuc::StaroVremeKupatilo})
        prefs().setString(k->key, sada);
}

void KontrolaEnergija::sacuvajSve() {
    // These two words are the ones nadoknadiSpavanje knows; with any other the time away would not
    // touch the sleep level.
    std::string spava = KM::DaliSpava ? "da" : "ne";
    Kljuc::OstavljenDaSpava.set(prefs(), spava);
    log().info(" Izalimz iz Igre osavljen da spava  " + spava + " energija je " +
               std::to_string(Kljuc::EnergijaSpavacaSoba.get(prefs())));
    upisiVremena();
    prefs().save();
}

// ---------------------------------------------------------------- messages and operations

void KontrolaEnergija::PopioPotionSpavacaSoba() {
    // Only raises the flag; korakSpavanje lifts the level over the following frames and clears it.
    popioPotion = true;
    log().info("Nova Energija SPavaca soba je " + Tekst::broj(energijaSpavacaSoba));
}

// Fixes the start and the gap that korakKupatilo halves, so it has to run before a wash and not in
// the middle of one.
void KontrolaEnergija::IzracnajEnergijuKupatila() {
    pomKupatilo = 100 - energijaKupatilo;
    staraEnergija = energijaKupatilo;
}

// Rounds, where the text cuts: 49.6 returns 50.
int KontrolaEnergija::GetEnergijaKuhinjaPercent() const { return int(std::nearbyint(energijaKuhinja)); }

bool KontrolaEnergija::IsEnergijaKuhinjaBelow(int thresholdPercent) const {
    // Compares the unrounded level, so 29.6 is below 30.
    return energijaKuhinja < float(thresholdPercent);
}

int KontrolaEnergija::ConsumeEnergijaKuhinja(int amountPercent) {
    if (amountPercent > 0) {
        // Takes no more than is there: 20 from a level of 15 leaves 0. A zero or negative amount
        // changes nothing and just returns the level.
        energijaKuhinja = clamp100(energijaKuhinja - float(amountPercent));
        OsveziKuhinjaPoslePromeneEnergije();
    }
    return GetEnergijaKuhinjaPercent();
}

// Brings the hunger flag and the count in line at once instead of on the next kitchen tick.
void KontrolaEnergija::OsveziKuhinjaPoslePromeneEnergije() {
    KM::GladnaMacka = energijaKuhinja <= 49;
    KM::kolikoDaJede = int((114.5f - energijaKuhinja) / 15);
    prikaziISacuvaj(Hrana);
}

void KontrolaEnergija::UmanjiEnergijuKupatiloInstant(int kolicina) {
    if (kolicina <= 0) return;
    energijaKupatilo = std::max(0, energijaKupatilo - kolicina);
    if (energijaKupatilo >= 50) {
        KM::TraziDaSeKupa = false;
        porukaTraziDaKupa = true;
    } else {
        KM::TraziDaSeKupa = true;
    }
    prikaziISacuvaj(Kupanje);
    // Unlike the tick, this tells "KontrolaMacke" after each reduction, not only when the level
    // falls below 50.
    if (find("KontrolaMacke")) send("KontrolaMacke", "PodesiDaLiJePrljava");
}

// ---------------------------------------------------------------- reminders

std::string KontrolaEnergija::tekstPodsetnika(int indeks, const std::string& jezik) {
    // Reads the table in aset, so the plan must load it before adding its first entry.
    return IzgledJezika::zaPrikaz(aset.tekst(indeks), jezik);
}

// Builds the plan anew: at most one reminder for a need, chosen in the order of raspolozenje with
// sleep in progress first, and then the general one. A level of exactly 10 that stops the chain
// leaves only the general one.
void KontrolaEnergija::napraviPlanPodsetnika() {
    plan_.clear();
    std::string jezik = Kljuc::jezik.get(prefs());
    // A language without reminders of its own reads the English ones (logged once).
    aset = TekstTabela::ucitaj(engine(), "Notifikacije/", jezik);
    // From here the language is that of the table really loaded, so a fallback text is also laid
    // out in its own language.
    jezik = aset.jezik();

    const int sat = time().now().hour();
    const int spavanje = int(energijaSpavacaSoba), igra = int(energijaSobaIgra), hrana = int(energijaKuhinja);
    const int kupanje = energijaKupatilo;
    auto dodaj = [&](const char* vrsta, const std::string& poruka, int sekundi, int indeks) {
        log().info(poruka + std::to_string(sekundi) + " sec. ");
        plan_.push_back({vrsta, sekundi, tekstPodsetnika(indeks, jezik)});
    };

    if (Kljuc::OstavljenDaSpava.get(prefs()) == "da") {
        // The delays follow the catch-up rates. Sleep gains 2 points a minute, so each missing
        // point takes 30 s: from 40 the reminder comes after 61 * 30 = 1830 s, before any move out
        // of the night.
        dodaj("probudi", " Notifikacija trazi da se probudi za ", danju((101 - spavanje) * 30, sat), 5);
    } else if (energijaKuhinja < 10) {
        // Food loses a point in 120 s, so 7 left gives 841 s, just after it runs out. The bath and
        // sleep use 300 s a point and play 240, as in their catch-ups.
        dodaj("jede", " Notifikacija trazi da jede ", danju(hrana * 120 + 1, sat), random().range(0, 2) ? 8 : 4);
    } else if (energijaKuhinja > 10 && energijaKupatilo < 10) {
        dodaj("kupa", " Notifikacija trazi da se kupa", danju(kupanje * 300 + 1, sat), 9);
    } else if (energijaKuhinja > 10 && energijaKupatilo > 10 && energijaSpavacaSoba < 10) {
        dodaj("spava", " Notifikacija trazi da spava za ", danju(spavanje * 300, sat), 6);
    } else if (energijaKuhinja > 10 && energijaKupatilo > 10 && energijaSpavacaSoba > 10 && energijaSobaIgra != 10) {
        dodaj("igra", " Notifikacija trazi da se igra ", danju(igra * 240 + 1, sat), random().range(0, 3));
    }
    log().info(" Notifikacija za nekoliko dana ");
    // Added whichever branch ran, so the plan is never empty.
    plan_.push_back({"nekolikoDana", 0, tekstPodsetnika(7, jezik)});
}
