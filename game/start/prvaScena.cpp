#include "game/start/prvaScena.h"

#include "engine/core/Engine.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/start/Kljucevi.h"

void prvaScena::PodesiNaPocetku() {
    auto& p = prefs();
    const auto& clock = engine().wallClock();

    if (!Kljuc::kolicinaPotoins.exists(p)) Kljuc::kolicinaPotoins.set(p, 1);

    if (Kljuc::PrviPut.exists(p)) {
        int n = Kljuc::rate.get(p);
        Kljuc::rate.set(p, n + 1);
        Kljuc::sesija.set(p, n + 1);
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
    Kljuc::rate.set(p, Kljuc::rate.get(p) + 1);
}
