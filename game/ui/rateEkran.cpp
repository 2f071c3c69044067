/*
 * Marks its stored key on each showing, before an answer is given. The faces hide this object
 * directly, the happy one after showing the second screen, while the back key goes through the
 * screen switcher.
 */
#include "game/ui/rateEkran.h"

#include "engine/core/Engine.h"
#include "game/start/Kljucevi.h"
#include "game/ui/kontrolaEkrana.h"

void rateEkran::onEnable() {
    MeniEkran::onEnable();
    Kljuc::upaliorejt.mark(prefs());
}

void rateEkran::update() {
    const DodirEkrana::Dogadjaj d = dodir();
    if (d.pusteno == "Sad" || d.pusteno == "Normal") {
        klik();
        gameObject().setActive(false);
    } else if (d.pusteno == "Happy") {
        klik();
        if (auto* o = EkranRate2.get()) o->setActive(true);
        gameObject().setActive(false);
    } else if (d.nazad) {
        ekran(kontrolaEkrana::Ekran::SobaIgra);
    }
}
