#pragma once
// The cat's five needs (sleep, play, dressing, food, cleanliness) on "Dugmici": keeps the levels,
// drains them while the game runs, raises them while a room cares for the cat, catches up on the
// time the game was away, stores and shows them, and derives the cat's moods from them. It also
// saves and quits on the back key in the main room, and plans the cat's reminders at each pause.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/localization/TekstTabela.h"

namespace engine {
struct Material;
class TextMesh;
}  // namespace engine
struct IntPref;
struct StampPref;

class KontrolaEnergija : public engine::Component {
public:
    // Set on the first run of the app; stays set for the rest of that run.
    static inline bool tutorijalUklj = false;
    // Back to the values at process start (tests).
    static void resetStatics();

    // --- Scene-wired: percentage texts ---
    engine::Ref<engine::TextMesh> energijaSpavacaSobaText;
    engine::Ref<engine::TextMesh> energijaSobazaIgranjeText;
    engine::Ref<engine::TextMesh> energijaSobaDressText;
    engine::Ref<engine::TextMesh> energijaKuhinjaText;
    engine::Ref<engine::TextMesh> energijaKupatiloText;
    // --- Meter materials ("_Cutoff" is the part of the meter that stays empty) ---
    std::shared_ptr<engine::Material> spavacaSobaCutof;
    std::shared_ptr<engine::Material> sobaZaIgruCutof;
    std::shared_ptr<engine::Material> sobaZaDressCutof;
    std::shared_ptr<engine::Material> kuhinjaCutof;
    std::shared_ptr<engine::Material> kupatiloCutof;
    // --- Icon pairs: [0] shown while the need is fine, [1] while it is low ---
    std::vector<engine::Ref<engine::GameObject>> ikoniceSpavaca;
    std::vector<engine::Ref<engine::GameObject>> ikoniceSobaZaIgru;
    std::vector<engine::Ref<engine::GameObject>> ikoniceDressUpSoba;
    std::vector<engine::Ref<engine::GameObject>> ikoniceKuhinja;
    std::vector<engine::Ref<engine::GameObject>> ikoniceKupatilo;
    // --- Tick periods in whole seconds (down: drain while not cared for, up: while cared for) ---
    float StepenSmanjivanjaEnergije = 0, StepenPovecanjaEnergije = 0;
    float StepenSmanjivanjaEnergijeSobaIgra = 0, StepenPovecanjaEnergijeSobaIgra = 0;
    float StepenSmanjivanjaEnergijeSobaDress = 0, StepenPovecanjaEnergijeSobaDress = 0;
    float StepenSmanjivanjaEnergijeKuhinja = 0, StepenPovecanjaEnergijeKuhinja = 0;
    float StepenSmanjivanjaEnergijeKupatilo = 0, StepenPovecanjaEnergijeKupatilo = 0;

    KontrolaEnergija();

    // --- Lifecycle ---
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

    // --- Named messages ---
    void PopioPotionSpavacaSoba();
    void IzracnajEnergijuKupatila();

    // --- Called directly by the rooms ---
    int GetEnergijaKuhinjaPercent() const;
    bool IsEnergijaKuhinjaBelow(int thresholdPercent) const;
    int ConsumeEnergijaKuhinja(int amountPercent);
    void OsveziKuhinjaPoslePromeneEnergije();
    void UmanjiEnergijuKupatiloInstant(int kolicina);

    // --- Current levels ---
    float energijaSpavacaSobaNivo() const { return energijaSpavacaSoba; }
    float energijaSobaIgraNivo() const { return energijaSobaIgra; }
    int energijaSobaDressNivo() const { return energijaSobaDress; }
    float energijaKuhinjaNivo() const { return energijaKuhinja; }
    int energijaKupatiloNivo() const { return energijaKupatilo; }

    // One reminder of the last plan: what it asks for, when (seconds from the plan; 0 for the
    // several-days one, which has no delay of its own) and its text from the reminder table
    // (empty when the table or the entry is missing). Nothing delivers them yet.
    struct Podsetnik {
        std::string vrsta;  // "probudi", "spava", "jede", "kupa", "igra", "nekolikoDana"
        int kasnjenje = 0;
        std::string tekst;
    };
    const std::vector<Podsetnik>& poslednjiPlan() const { return plan_; }

private:
    // The five needs, in the order every pass over them takes.
    enum Potreba { Spavanje, Igra, Dress, Hrana, Kupanje, kBrojPotreba };
    // Which way the icon pair reads the level (the two rule sets differ only for fractions).
    enum class Prag { Iznad49, Ispod50 };
    // What a need is shown and stored with: its key, its scene-wired text, meter and icon pair,
    // the rule of its icons, and its level (two of the five are whole numbers).
    struct Opis {
        const IntPref* kljuc;
        engine::Ref<engine::TextMesh> KontrolaEnergija::*tekst;
        std::shared_ptr<engine::Material> KontrolaEnergija::*meter;
        std::vector<engine::Ref<engine::GameObject>> KontrolaEnergija::*ikonice;
        Prag prag;
        float (*nivo)(const KontrolaEnergija&);
        void (*postavi)(KontrolaEnergija&, int stored);
    };
    static const Opis kPotrebe[kBrojPotreba];

    // Showing a need: meter, icon pair and percentage text, each only where it is wired.
    float nivo(Potreba p) const { return kPotrebe[p].nivo(*this); }
    void postaviMeter(Potreba p);
    void postaviIkonice(Potreba p);
    void postaviTekst(Potreba p);
    void prikazi(Potreba p);
    // Storing a need: its truncated level under its key, unless the store already holds it.
    void sacuvaj(Potreba p);
    void prikaziISacuvaj(Potreba p);

    // Catch-up of the time away.
    long long minutaOd(const StampPref& kljuc);
    void nadoknadiSpavanje();
    void nadoknadiIgru();
    void nadoknadiDress();
    void nadoknadiKuhinju();
    void nadoknadiKupatilo();
    void nadoknadiSve();

    // The tick.
    bool dospelo(float period) const;
    bool jednokratno(bool& latch, float period);
    void raspolozenje();
    void korakIgra();
    void korakSpavanje();
    void korakDress();
    void korakKuhinja();
    void korakKupatilo();
    void nazad();

    void sacuvajSve();
    void upisiVremena();
    void napraviPlanPodsetnika();
    std::string tekstPodsetnika(int indeks, const std::string& jezik);
    engine::Routine PodesiNaPocetku();

    // Levels.
    float energijaSpavacaSoba = 0;
    float energijaSobaIgra = 0;
    int energijaSobaDress = 0;
    float energijaKuhinja = 40;
    int energijaKupatilo = 0;

    // Seconds since creation; every tick runs on it. Double, so that a session of days still
    // counts its frames (a float stops adding a 60th of a second after about six days).
    double timerSpavacaSoba = 0;
    double r_ = 0;  // the counter rounded, this frame
    bool jednom = false;         // sleep down
    bool jednom1 = true;         // sleep up
    bool jednom2 = true;         // play up
    bool jednom3 = false;        // play down
    bool jednom4 = false;        // dressing down
    bool jednom5 = false;        // food down
    bool jednom6 = false;        // cleanliness down
    bool jednomPosaljiporuku = true;  // "UpaliSvetlo" may go out
    bool porukaTraziDaKupa = true;    // the dirty look may be re-evaluated
    int pomKupatilo = 0;          // washing window: the gap to 100 ...
    int staraEnergija = 0;        // ... and the level when it opened
    bool blokadaPriUlasku = false;
    bool onResume = false;
    bool popioPotion = false;
    bool onapppause = false;
    TekstTabela aset;             // the reminder table last loaded
    std::vector<Podsetnik> plan_;
};
