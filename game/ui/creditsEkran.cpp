#include "game/ui/creditsEkran.h"

#include "game/ui/kontrolaEkrana.h"

void creditsEkran::update() {
    const DodirEkrana::Dogadjaj d = dodir();
    if (!d.pritisnuto.empty()) klik();
    if (d.pusteno == "CreditsDuugmmeClose" || d.nazad) ekran(kontrolaEkrana::Ekran::Podesavanja);
    // The privacy page is the same as the settings screen's.
    else if (d.pusteno == "CreditsPrivacy") mostu("PrivacyLink");
}
