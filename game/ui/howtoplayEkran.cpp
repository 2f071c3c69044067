/*
 * Plays the click on the press but changes screens on the release. The mini-games shortcut goes
 * through the screen switcher, while the songs and piano shortcuts hide this object themselves and
 * message "Glavni". The close button and the back key work whatever state the cat is in; the
 * shortcuts do nothing unless precice() holds.
 */
#include "game/ui/howtoplayEkran.h"

#include "engine/core/Engine.h"
#include "game/pet/KontrolaMacke.h"
#include "game/ui/kontrolaEkrana.h"

bool howtoplayEkran::precice() { return KontrolaMacke::DaliHoceDaSeIgra && !KontrolaMacke::DaliSpava; }

void howtoplayEkran::update() {
    const DodirEkrana::Dogadjaj d = dodir();
    // The click comes with the press, on the screen's own buttons.
    const std::string& p = d.pritisnuto;
    if (p.find("Duugmme") != std::string::npos || p == "CetrvtiDeoPlayGames" || p == "PetiDeoPlayGames" || p == "PlayPiano")
        klik();
    const std::string& s = d.pusteno;
    if (s == "HowToPlayDuugmmeClose") {
        ekran(kontrolaEkrana::Ekran::Pocetni);
    } else if (s == "CetrvtiDeoPlayGames" && precice()) {
        ekran(kontrolaEkrana::Ekran::MiniIgre);
    } else if (s == "PetiDeoPlayGames" && precice()) {
        gameObject().setActive(false);
        send("Glavni", "UpaliCarolsizHowToPlay");
    } else if (s == "PlayPiano" && precice()) {
        gameObject().setActive(false);
        send("Glavni", "UpaliPianoizHowToPlay");
    } else if (d.nazad) {
        ekran(kontrolaEkrana::Ekran::Pocetni);
    }
}
