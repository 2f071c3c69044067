/*
 * Hides its own object on either answer or the back key, without the screen switcher; only yes
 * messages the bridge, and back makes no click.
 */
#include "game/ui/rate2Ekran.h"

#include "engine/core/Engine.h"

void rate2Ekran::update() {
    const DodirEkrana::Dogadjaj d = dodir();
    if (d.pusteno == "No") {
        klik();
        gameObject().setActive(false);
    } else if (d.pusteno == "Yes") {
        klik();
        mostu("RateLink");
        gameObject().setActive(false);
    } else if (d.nazad) {
        gameObject().setActive(false);
    }
}
