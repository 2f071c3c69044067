/*
 * Keeps one of KontrolaMacke's shared flags raised for as long as the component is enabled. While
 * it runs, update turns a release on the named button or the back key into zatvoriSe, which asks
 * for another screen or switches its own object off.
 */
#include "scenes/main/screens/JednostavanEkran.h"

#include "engine/core/Engine.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/ZvuciSve.h"

namespace scenes {

bool& JednostavanEkran::zastavica() const {
    switch (vrsta) {
    case Vrsta::Podesavanja: return KontrolaMacke::AktivanSettingsEkran;
    case Vrsta::Muzika: return KontrolaMacke::MuzickaSoba;
    case Vrsta::Dodatni: break;
    }
    // Dodatni breaks out to here, so every path returns a flag.
    return KontrolaMacke::aktivnidodatniekrani;
}

void JednostavanEkran::onEnable() { zastavica() = true; }

void JednostavanEkran::onDisable() { zastavica() = false; }

void JednostavanEkran::update() {
    // With neither way of closing set, touches are not read at all.
    if (zatvori.empty() && !zatvaraNazad) return;
    DodirEkrana::Dogadjaj d = dodir_.procitaj(engine(), HudCamera.get(), 30);
    if (!zatvori.empty() && d.pusteno == zatvori) {
        if (auto* z = kontrolaZvuka.get()) z->PustiZvuk(0);
        zatvoriSe();
    } else if (zatvaraNazad && d.nazad) {
        zatvoriSe();
    }
}

void JednostavanEkran::zatvoriSe() {
    if (naEkran > 0) send("KontrolaEkrana", "UpaliEkran", naEkran);
    else gameObject().setActive(false);
}

}  // namespace scenes
