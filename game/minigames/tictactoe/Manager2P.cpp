/*
 * Runs a game between two people, with Igrac1 as the only record of whose turn it is. Each move
 * flips it, and Resetuj leaves it alone, which is how the turn carries over to the next board.
 * Results go to the single kMulti row, reloaded whenever the board is enabled.
 */
#include "game/minigames/tictactoe/Manager2P.h"

#include "engine/core/Engine.h"

using namespace iksoks;

Manager2P::Manager2P() {
    on("Resetuj", &Manager2P::Resetuj);
    on("UcitajStatistiku", &Manager2P::UcitajStatistiku);
}

// Back from the statistics screen: its resets must not be undone by the next result.
void Manager2P::onEnable() { UcitajStatistiku(); }

void Manager2P::start() {
    UcitajStatistiku();
    // Drawn before Resetuj, which shows the turn signs from it.
    Igrac1 = slucajno(0, 100) < 50;
    Resetuj(1);
}

void Manager2P::tapni(const std::string& ime) {
    if (const int c = poljeIzImena(ime); c >= 0) {
        if (Stanje[size_t(c)] == kPrazno) potez(c);
    } else if (ime == "ExitDugme") {
        izadji();
    } else if (ime == "1PL") {
        uJednogIgraca();
    } else if (ime == "OKDugme") {
        pusti(DugmeZvuk);
        pokazi(Poruka, false);
        Resetuj(1);
    }
}

void Manager2P::potez(int c) {
    const int znak = Igrac1 ? kX : kO;
    // From here on Igrac1 describes the next move, so the signs below already show the other
    // player. If X opens and wins on the fifth mark, O opens the next board.
    Igrac1 = znak == kO;
    Stanje[size_t(c)] = znak;
    prikaziZnakove();
    pokazi(TurnZnakX, Igrac1);
    pokazi(TurnZnakY, !Igrac1);
    pusti(zvukPotez);
    ++brojPoteza;
    if (pobedio(kX)) kraj(kX);
    else if (pobedio(kO)) kraj(kO);
    else if (brojPoteza == 9) kraj(kPrazno);
}

void Manager2P::kraj(int znak) {
    pokaziPoruku(znak);
    jedanVise(znak == kX ? brojaci.x : znak == kO ? brojaci.o : brojaci.nereseno);
    prikaziRezultat(brojaci);
    // A span of one element starting at kMulti, so the one-player rows stay untouched.
    sacuvaj(prefs(), kMulti, std::span(&brojaci, 1));
}

void Manager2P::uJednogIgraca() {
    pusti(DugmeZvuk);
    pokazi(Poruka, false);
    pokazi(GornjiMulti, false);
    pokazi(Singleplayer, true);
    pokazi(SingleGornji, true);
    if (auto* s = Singleplayer.get()) {
        s->sendMessage("Resetuj", 1);
        s->sendMessage("UcitajStatistiku");
    }
    // Hides this board last, after the other one has been shown and told to reset and reload.
    gameObject().setActive(false);
}

void Manager2P::Resetuj(int) {
    ocisti();
    prikaziRezultat(brojaci);
    pokazi(TurnZnakX, Igrac1);
    pokazi(TurnZnakY, !Igrac1);
}

void Manager2P::UcitajStatistiku() {
    zapocni(prefs(), kMulti, kMulti);
    brojaci = ucitaj(prefs(), kMulti);
    prikaziRezultat(brojaci);
}
