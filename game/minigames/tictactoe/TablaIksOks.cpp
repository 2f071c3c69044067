/*
 * Holds the board state and display that both game modes build on. Each update passes the name of
 * a released object to the subclass's tapni, which decides what the tap means. Stanje is the
 * source for the marks: they are redrawn from it in full after a change, while the strike-through
 * is shown by the win test itself.
 */
#include "game/minigames/tictactoe/TablaIksOks.h"


#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/minigames/common/IzMiniIgre.h"

void pokazi(const engine::Ref<engine::GameObject>& o, bool vidljiv) {
    if (auto* g = o.get()) g->setActive(vidljiv);
}

void TablaIksOks::update() {
    const auto d = dodir_.procitaj(engine(), nullptr, kDometDodira);
    if (!d.pusteno.empty()) tapni(d.pusteno);
}

bool TablaIksOks::porukaVidljiva() const {
    const auto* p = Poruka.get();
    // Reads the message's own switch, so the answer holds even while a parent object is hidden.
    return p && p->activeSelf();
}

int TablaIksOks::poljeIzImena(const std::string& ime) {
    constexpr std::string_view kPolje = "Polje";
    // The exact length refuses "Polje12", and the digit range below refuses "Polje9".
    if (ime.size() != kPolje.size() + 1 || ime.compare(0, kPolje.size(), kPolje) != 0) return -1;
    const char c = ime.back();
    return c >= '0' && c <= '8' ? c - '0' : -1;
}

int TablaIksOks::slucajno(int min, int maxExclusive) {
    return slucaj ? slucaj(min, maxExclusive) : random().range(min, maxExclusive);
}

// Overwrites the cell without a check, so callers must pass an empty one in 0 to 8.
void TablaIksOks::stavi(int c, int znak) {
    Stanje[size_t(c)] = znak;
    prikaziZnakove();
    pusti(zvukPotez);
    ++brojPoteza;
}

void TablaIksOks::prikaziZnakove() {
    for (size_t c = 0; c < Stanje.size(); ++c) {
        if (c < PoljaXPolja.size()) pokazi(PoljaXPolja[c], Stanje[c] == iksoks::kX);
        if (c < PoljaYPolja.size()) pokazi(PoljaYPolja[c], Stanje[c] == iksoks::kO);
    }
}

void TablaIksOks::ocisti() {
    Stanje = iksoks::prazna();
    prikaziZnakove();
    for (const auto& l : Linije) pokazi(l, false);
    // Both boards detect a draw by this count reaching 9, so it must restart with the cells.
    brojPoteza = 0;
}

// Not a pure test: a win also reveals its line.
bool TablaIksOks::pobedio(int znak) {
    const int l = iksoks::punaLinija(Stanje, znak);
    if (l < 0) return false;
    if (size_t(l) < Linije.size()) pokazi(Linije[size_t(l)], true);
    return true;
}

void TablaIksOks::pokaziPoruku(int znak) {
    pokazi(PobedioText, znak != iksoks::kPrazno);
    pokazi(NereshenoText, znak == iksoks::kPrazno);
    pokazi(PorukaX, znak == iksoks::kX);
    pokazi(PorukaY, znak == iksoks::kO);
    pokazi(Poruka, true);
}

void TablaIksOks::prikaziRezultat(const iksoks::Rezultat& r) {
    const int v[3] = {r.x, r.o, r.nereseno};
    for (size_t i = 0; i < 3 && i < Rezultati.size(); ++i)
        if (auto* t = Rezultati[i].get()) t->text = std::to_string(v[i]);
}

void TablaIksOks::pusti(const engine::Ref<engine::AudioSource>& zvuk) {
    if (auto* z = zvuk.get()) z->play();
}

void TablaIksOks::izadji() {
    pusti(DugmeZvuk);
    send("Komunikacija", "FlurryDogadjaj", "Kraj IksOks");
    IzMiniIgre::uKucu(engine());
}
