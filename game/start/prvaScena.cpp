#include "game/start/prvaScena.h"

#include "engine/core/Engine.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/start/Kljucevi.h"

void prvaScena::PodesiNaPocetku() {
    auto& p = prefs();
    // One step of the store: a kill in the middle of the first run leaves no half-written
    // first-run values behind (the next launch is a first run again).
    p.transaction([&] { podesi(p); });
}

void prvaScena::podesi(engine::Preferences& p) {
    const auto& clock = engine().wallClock();

    if (!Kljuc::kolicinaPotoins.exists(p)) Kljuc::kolicinaPotoins.set(p, 1);

    if (Kljuc::PrviPut.exists(p)) {
        const int n = IntPref::saturatingAdd(Kljuc::rate.get(p), 1);
        Kljuc::rate.set(p, n);
        Kljuc::sesija.set(p, n);
        return;
    }

    Kljuc::prviput.set(p, 1);
    // English, unless a language was chosen before the first run (the program's --language).
    if (!Kljuc::jezik.exists(p)) Kljuc::jezik.set(p, "Engleski");
    KontrolaEnergija::tutorijalUklj = true;
    Kljuc::PrviPut.mark(p);
    // Each stamp reads the clock again, as each need is set up in turn.
    Kljuc::EnergijaSpavacaSoba.set(p, 35);
    Kljuc::StaroVremeSpavacaSoba.setNow(p, clock);
    Kljuc::EnergijaSobaIgra.set(p, 35);
    Kljuc::StaroVremeSobaIgra.setNow(p, clock);
    Kljuc::EnergijaSobaDress.set(p, 35);
    Kljuc::StaroVremeSobaDress.setNow(p, clock);
    Kljuc::EnergijaKuhinja.set(p, 40);
    Kljuc::StaroVremeKuhinja.setNow(p, clock);
    Kljuc::EnergijaKupatilo.set(p, 35);
    Kljuc::StaroVremeKupatilo.setNow(p, clock);
    Kljuc::naocare.set(p, -1);
    Kljuc::OstavljenDaSpava.set(p, "ne");
    Kljuc::rate.set(p, IntPref::saturatingAdd(Kljuc::rate.get(p), 1));
}
