/*
 * Runs a timed check that shows or hides the chest by the flag Komunikacija holds. Opening the
 * room and returning from the background both go through pokreniProveru, so a new check replaces
 * the running one. The room also raises static flags on KontrolaMacke while open and clears them
 * on closing.
 */
#include "game/pet/rooms/sobaZaIgru.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"

void sobaZaIgru::prikaziKovceg(bool vidljiv) {
    if (kovceg) kovceg->setActive(vidljiv);
}

void sobaZaIgru::pitajZaVideo() {
    if (find("Komunikacija")) send("Komunikacija", "ProveriVideoReklame");
}

void sobaZaIgru::pokreniProveru() {
    stopRoutine(kProveraKovcega);
    startRoutine(kProveraKovcega, ProveraKovcega());
}

engine::Routine sobaZaIgru::ProveraKovcega() {
    co_await engine::wait(1);
    for (int i = 0; i < 3; ++i) {
        // The extra wait skips the first round: requests go out at 1, 4 and 7 seconds, each read
        // one second later.
        if (i > 0) co_await engine::wait(2);
        pitajZaVideo();
        co_await engine::wait(1);
        prikaziKovceg(Komunikacija::imaVideoReklame);
    }
}

void sobaZaIgru::onEnable() {
    if (find("KontrolaMacke")) send("KontrolaMacke", "PremiumAnimacije", 1);
    KontrolaMacke::GlavnaSoba = true;
    // Hidden first, so the chest stays out of sight until a check has read the flag.
    prikaziKovceg(false);
    const int sesija = Kljuc::sesija.get(prefs());
    if (sesija > 1 && Kljuc::tutorijal.exists(prefs())) pokreniProveru();
    log().info("Sesija je " + std::to_string(sesija));
}

void sobaZaIgru::onApplicationPause(bool paused) {
    if (!paused && Kljuc::sesija.get(prefs()) > 1) pokreniProveru();
}

void sobaZaIgru::onDisable() {
    prikaziKovceg(false);
    KontrolaMacke::SobaZaIgruiKadJeMazis = false;
    KontrolaMacke::GlavnaSoba = false;
}
