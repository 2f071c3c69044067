/*
 * Answers the two messages registered in the constructor: one switches the overlay screens, the
 * other shows the watched-video dialog and leaves the screens as they are.
 */
#include "game/ui/kontrolaEkrana.h"

#include "engine/core/Engine.h"
#include "game/helpers/Tekst.h"
#include "game/pet/KontrolaMacke.h"

kontrolaEkrana::kontrolaEkrana() {
    on("UpaliEkran", &kontrolaEkrana::UpaliEkran);
    on("UpaliOdgledaoVideo", &kontrolaEkrana::UpaliOdgledaoVideo);
}

void kontrolaEkrana::UpaliEkran(int i) {
    log().info(std::string("Da li se vracam iz MINI IGRICA ") + Tekst::istina(izIgrica));
    for (auto& e : ekrani)
        if (auto* o = e.get()) o->setActive(false);
    if (izIgrica) {
        // Set after the hiding loop, because the mini-games screen's onDisable clears this flag.
        KontrolaMacke::paliMiniGamesizLevoMenija = true;
        i = Ekran::MiniIgre;
    }
    izIgrica = false;
    // Checked after the hiding, so a bad index leaves no screen showing.
    if (i < 1 || i > int(ekrani.size())) {
        log().warning("kontrolaEkrana: nema ekrana " + std::to_string(i));
        return;
    }
    if (auto* o = ekrani[size_t(i - 1)].get()) o->setActive(true);
}

void kontrolaEkrana::UpaliOdgledaoVideo() {
    if (auto* o = odgledaoVideo.get()) o->setActive(true);
}
