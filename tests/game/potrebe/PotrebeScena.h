/*
 * Builds a small engine scene around one KontrolaEnergija, so a test can set stored levels, run
 * frames and compare what the model holds, stores and shows. The calls go in order: sacuvano fills
 * the preferences, napravi creates and wires the component, then frejm or doSekunde moves game
 * time, while sat moves the wall clock separately. A need's number from Potreba indexes its level,
 * keys, text, meter and icons alike.
 */
#pragma once
// The small main scene the needs tests share: "Dugmici" with the five needs wired to texts,
// meters and icon pairs, and stand-ins for "Glavni", "KontrolaMacke" and "Komunikacija" that note
// what they are sent. The wall clock stands still unless a test moves it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/start/StoredTime.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

namespace potrebe {

// The order is the index into kKljuc, kVremena, Nivoi, tekst, meter and ikonice, so moving an
// entry means changing the wiring in napravi too.
enum Potreba { Spavanje, Igra, Dress, Hrana, Kupanje };
inline constexpr const auto& kKljuc = support::kNeedKeys;
inline constexpr const auto& kVremena = support::kStampKeys;

struct Nivoi {
    int s = 50, i = 50, d = 50, k = 50, c = 50;
    // Lists the fields in Potreba order, so index 3 gives k, the food level. The index is not
    // checked and must be 0 to 4.
    int operator[](int n) const { return std::array{s, i, d, k, c}[size_t(n)]; }
};

// Periods in seconds: the Dole values pace the falls, the Gore values the rises. Change them
// before napravi, which copies them into the component.
struct Periodi {
    float spavanjeDole = 10, spavanjeGore = 2, igraDole = 12, igraGore = 3, dressDole = 20, dressGore = 4,
          hranaDole = 8, hranaGore = 2, kupanjeDole = 15, kupanjeGore = 5;
};

struct Scena {
    static constexpr float dt = 0.125f;  // exact in binary, so the counter hits its halves
    support::GameStatics statike;
    engine::Engine e;
    engine::ManualWallClock* sat = nullptr;
    support::Messages* glavni = nullptr;
    support::Messages* macka = nullptr;
    support::Messages* komunikacija = nullptr;
    // These stay null or empty until napravi, so the level, meter and icon helpers below must not
    // be called before it.
    engine::GameObject* dugmici = nullptr;
    KontrolaEnergija* ke = nullptr;
    std::array<engine::TextMesh*, 5> tekst{};
    std::array<std::shared_ptr<engine::Material>, 5> meter;
    std::array<std::array<engine::GameObject*, 2>, 5> ikonice{};
    Periodi periodi;

    explicit Scena(int sati = 12, int minuti = 0) {
        sat = &support::manualWallClock(e, engine::DateTime::fromCivil(2026, 6, 15, sati, minuti, 0), 120);
        // Each stand-in hears every message the needs model sends, so one sent to the wrong
        // object shows.
        const std::vector<std::string> poruke{"EnergijaSpavacaSobaNaPocetku", "UpaliSvetlo", "PodesiDaLiJePrljava",
                                              "SkloniChartboost", "ObrisiStareNotif"};
        glavni = &support::messages(e, "Glavni", poruke);
        macka = &support::messages(e, "KontrolaMacke", poruke);
        komunikacija = &support::messages(e, "Komunikacija", poruke);
    }

    // The needs as the last save left them, `minutaRanije` minutes ago.
    void sacuvano(Nivoi n, double minutaRanije = 0, const char* ostavljen = "ne") {
        support::storeNeeds(e.prefs(), {n.s, n.i, n.d, n.k, n.c});
        support::storeSaveStamps(e, minutaRanije);
        // A null ostavljen leaves the key as it was.
        if (ostavljen) e.prefs().setString("OstavljenDaSpava", ostavljen);
    }

    void napravi(bool prviFrejm = true) {
        {
            // The inner block ends this scope once the references and periods are set, before the
            // first frame runs.
            auto scope = e.building();
            dugmici = &e.createObject("Dugmici");
            ke = &dugmici->addComponent<KontrolaEnergija>();
            for (int i = 0; i < 5; ++i) {
                tekst[size_t(i)] = &e.createObject("Tekst" + std::to_string(i)).addComponent<engine::TextMesh>();
                meter[size_t(i)] = std::make_shared<engine::Material>();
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
            auto par = [&](int i) {
                return std::vector<engine::Ref<engine::GameObject>>{ikonice[size_t(i)][0], ikonice[size_t(i)][1]};
            };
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
        // Passing false leaves the component before its first frame, for tests of calls that
        // arrive that early.
        if (prviFrejm) frejm();
    }

    void frejm(int n = 1) {
        for (int i = 0; i < n; ++i) e.step(dt);
    }
    // Frames until the seconds counter stands at `t` (it is dt after the first frame).
    void doSekunde(double t) {
        while (e.time().time() + 1e-6 < t) frejm();
    }
    float nivo(int p) const {
        switch (p) {
            case Spavanje: return ke->energijaSpavacaSobaNivo();
            case Igra: return ke->energijaSobaIgraNivo();
            case Dress: return float(ke->energijaSobaDressNivo());
            case Hrana: return ke->energijaKuhinjaNivo();
            default: return float(ke->energijaKupatiloNivo());
        }
    }
    // The default lies outside 0 to 100, so a key that was never written fails the comparison
    // instead of passing as a level.
    int sacuvan(int p) { return e.prefs().getInt(kKljuc[size_t(p)], -999); }
    float cutoff(int p) const { return meter[size_t(p)]->getFloat("_Cutoff", -1); }
    // Both icons are checked, so a pair with both on or both off is neither fino nor nisko.
    bool fino(int p) const { return ikonice[size_t(p)][0]->activeSelf() && !ikonice[size_t(p)][1]->activeSelf(); }
    bool nisko(int p) const { return !ikonice[size_t(p)][0]->activeSelf() && ikonice[size_t(p)][1]->activeSelf(); }
    // An empty result equals no DateTime, so a stamp that does not decode fails the comparison
    // with the clock.
    std::optional<engine::DateTime> vreme(int p) { return StoredTime::decode(e.prefs().getString(kVremena[size_t(p)]), *sat); }
    // Everything a need shows and stores agrees with `ocekivano`.
    void proveriPrikaz(int p, int ocekivano) {
        SCOPED_TRACE(kKljuc[size_t(p)]);
        EXPECT_EQ(int(nivo(p)), ocekivano);
        EXPECT_EQ(sacuvan(p), ocekivano);
        EXPECT_EQ(tekst[size_t(p)]->text, std::to_string(ocekivano) + "%");
        // The meter runs opposite to the level: 30 gives 0.7. Levels 99 and 100 come out at 0.01
        // or less and are expected at 0.02.
        float m = 1.0f - float(ocekivano) / 100.0f;
        EXPECT_FLOAT_EQ(cutoff(p), m <= 0.01f ? 0.02f : m);
        // For whole numbers both forms agree: 50 is fine and 49 is low. They would differ only for
        // a fraction between 49 and 50.
        bool fin = (p == Dress || p == Kupanje) ? !(ocekivano < 50) : ocekivano > 49;
        EXPECT_TRUE(fin ? fino(p) : nisko(p));
    }
};

}  // namespace potrebe
