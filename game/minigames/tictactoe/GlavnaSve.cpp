/*
 * Keeps one of the scene's screens active at a time, driven by the UkljuciEkran message that other
 * components send. Start goes through the same method to open the game screen.
 */
#include "game/minigames/tictactoe/GlavnaSve.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

GlavnaSve::GlavnaSve() { on("UkljuciEkran", &GlavnaSve::UkljuciEkran); }

void GlavnaSve::start() {
    UkljuciEkran(std::to_string(kIgra));
    if (find("brojacAchivement")) send("brojacAchivement", "PovecajTicTac");
}

void GlavnaSve::UkljuciEkran(const std::string& pom) {
    int n = -1;
    // from_chars stops at the first character that is not part of a number, so the end check
    // refuses "1a"; empty text fails with an error.
    const auto [kraj, greska] = std::from_chars(pom.data(), pom.data() + pom.size(), n);
    if (greska != std::errc() || kraj != pom.data() + pom.size() || n < 0 || size_t(n) >= Ekrani.size()) {
        log().warning("IksOks: nema ekrana '" + pom + "'");
        return;
    }
    // Hide first, so the screen shown last finds the others already gone.
    for (size_t i = 0; i < Ekrani.size(); ++i)
        if (auto* o = Ekrani[i].get(); o && int(i) != n) o->setActive(false);
    if (auto* o = Ekrani[size_t(n)].get()) o->setActive(true);
    ekran_ = n;
}
