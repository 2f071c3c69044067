/*
 * Runs the game against the bot. A tap on a cell places X, closes input through mozeDaIgra and
 * starts a delayed routine that places O and opens input again unless the result message is up.
 * Both sides end a game in kraj, which counts, stores and announces it; OK then leads through
 * nastavi to Resetuj. The botNaPotezu_ flag records an owed answer, so whatever abandons a board
 * must stop the routine and clear the flag together.
 */
#include "game/minigames/tictactoe/Manager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/minigames/common/IzMiniIgre.h"

using namespace iksoks;

Manager::Manager() {
    on("Resetuj", &Manager::Resetuj);
    on("UcitajStatistiku", &Manager::UcitajStatistiku);
}

void Manager::onEnable() {
    // Back from the statistics screen, whose resets the counters must not outlive; and a bot
    // answer that the board's hiding cut short is still owed.
    UcitajStatistiku();
    if (botNaPotezu_) startRoutine("OdgovorBota", odgovorBota());
}

void Manager::start() { Resetuj(Easy); }

void Manager::tapni(const std::string& ime) {
    if (const int c = poljeIzImena(ime); c >= 0) {
        // A tap on a taken cell, or one made while input is closed, is swallowed here.
        if (mozeDaIgra && Stanje[size_t(c)] == kPrazno) potezIgraca(c);
        return;
    }
    for (int t = Easy; t <= Expert; ++t)
        if (ime == kImenaTezina[size_t(t - 1)]) return izaberiTezinu(t);
    if (ime == "ExitDugme") izadji();
    else if (ime == "2PL") uDvaIgraca();
    else if (ime == "OKDugme") nastavi();
}

void Manager::potezIgraca(int c) {
    stavi(c, kX);
    if (pobedio(kX)) return kraj(kX);
    // The win is tested first, because the ninth mark can also complete a line.
    if (brojPoteza == 9) return kraj(kPrazno);
    mozeDaIgra = false;
    botNaPotezu_ = true;
    startRoutine("OdgovorBota", odgovorBota());
}

engine::Routine Manager::odgovorBota() {
    co_await engine::wait(kOdgovorBota);
    // Cleared before the move, so a later onEnable does not start a second answer.
    botNaPotezu_ = false;
    potezBota();
    // When the bot's move ended the game the message is showing, and input stays closed until OK
    // or a level button.
    if (!porukaVidljiva()) mozeDaIgra = true;
}

void Manager::potezBota() {
    // The draws pass through slucajno, so a source set in slucaj steers the bot as well.
    const int c = iksoks::potezBota(Stanje, Tezina, [this](int a, int b) { return slucajno(a, b); });
    if (c < 0) return;
    stavi(c, kO);
    if (pobedio(kO)) {
        BotPobedio = true;
        kraj(kO);
    } else if (brojPoteza == 9) {
        kraj(kPrazno);
    }
}

void Manager::kraj(int znak) {
    mozeDaIgra = false;
    auto dodaj = [&](auto polje) {
        jedanVise(brojaci[kUkupno].*polje);
        // Runs before any level change below, so the win counts for the level it was played at.
        jedanVise(brojaci[size_t(Tezina)].*polje);
    };
    if (znak == kX) {
        pusti(zvukPobedioSi);
        dodaj(&Rezultat::x);
        // The fifth win at Easy, for example, sets Tezina to 2 and restarts the count. At Expert
        // the count just keeps growing.
        if (++brojPobedaNaTezini >= kPobedaZaNivo && Tezina < Expert) {
            ++Tezina;  // the next board is at the new level
            brojPobedaNaTezini = 0;
        }
    } else if (znak == kO) {
        pusti(zvukIzgubioSi);
        dodaj(&Rezultat::o);
    } else {
        dodaj(&Rezultat::nereseno);
    }
    prikaziRezultat(brojaci[kUkupno]);
    sacuvaj(prefs(), kUkupno, brojaci);
    pokaziPoruku(znak);
}

void Manager::nastavi() {
    pusti(DugmeZvuk);
    pokazi(Poruka, false);
    // brojIgara starts at 0, so the first OK passes without a break, and the second and fourth ask
    // for one.
    if (brojIgara % 2 == 1) IzMiniIgre::reklame(engine());
    ++brojIgara;
    Resetuj(Tezina);
    mozeDaIgra = true;
}

void Manager::izaberiTezinu(int tez) {
    // Tapping the current level keeps the board and the wins gathered towards the next level.
    if (tez == Tezina) return;
    if (tez == Easy) pusti(ZvukEasy);
    else if (tez == Medium) pusti(ZvukMedium);
    else if (tez == Expert) pusti(ZvukHard);
    // The new board starts at once, playable, whatever the old one was doing.
    pokazi(Poruka, false);
    Resetuj(tez);
    brojPobedaNaTezini = 0;
    mozeDaIgra = true;
}

void Manager::uDvaIgraca() {
    pusti(DugmeZvuk);
    mozeDaIgra = true;
    pokazi(Poruka, false);
    pokazi(Multiplayer, true);
    pokazi(GornjiMulti, true);
    pokazi(GornjiSingle, false);
    if (auto* m = Multiplayer.get()) {
        m->sendMessage("Resetuj", 1);
        m->sendMessage("UcitajStatistiku");
    }
    stopRoutine("OdgovorBota");
    // With the flag left set, onEnable would start a bot answer for the abandoned board.
    botNaPotezu_ = false;
    gameObject().setActive(false);
}

void Manager::Resetuj(int tez) {
    if (tez < Easy || tez > Expert) {
        log().warning("IksOks: nema tezine " + std::to_string(tez) + ", ostaje " + std::to_string(Tezina));
        tez = Tezina;
    }
    stopRoutine("OdgovorBota");  // an answer meant for the old board
    botNaPotezu_ = false;
    ocisti();
    obelezi(tez);
    // Set before the opening move below, since potezBota plays at Tezina.
    Tezina = tez;
    // Draws 0 to 29 give the bot the opening. The draw comes first in the condition, so it is used
    // up even when BotPobedio already decides.
    if (slucajno(0, 100) < 30 || BotPobedio) potezBota();
    BotPobedio = false;
    prikaziRezultat(brojaci[kUkupno]);
}

void Manager::obelezi(int tez) {
    auto* o = Obelezi.get();
    auto* dugme = size_t(tez - 1) < Tezine.size() ? Tezine[size_t(tez - 1)].get() : nullptr;
    if (!o || !dugme) return;
    const engine::Vec3 p = dugme->position();
    o->setPosition({p.x, p.y, o->position().z});
    float sirina = 0;
    // A button 2 units wide at scale 1.5 gives 3, and the marker's x scale becomes 3.6.
    if (auto* r = dugme->getComponent<engine::Renderer>()) sirina = r->localBounds().w * dugme->lossyScale().x;
    const engine::Vec3 s = o->localScale();
    o->setLocalScale({sirina + 0.6f, s.y, s.z});
}

void Manager::UcitajStatistiku() {
    zapocni(prefs(), kJedanIgracOd, kJedanIgracDo);
    for (int m = kJedanIgracOd; m <= kJedanIgracDo; ++m) brojaci[size_t(m)] = ucitaj(prefs(), m);
    prikaziRezultat(brojaci[kUkupno]);
}
