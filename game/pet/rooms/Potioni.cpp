#include "game/pet/rooms/Potioni.h"

#include "game/start/Kljucevi.h"

int Potioni::zaPrikaz(const engine::Preferences& p) { return Kljuc::kolicinaPotoins.get(p); }

int Potioni::dodaj(engine::Preferences& p) {
    const int n = Kljuc::kolicinaPotoins.get(p, 0) + 1;
    Kljuc::kolicinaPotoins.set(p, n);
    return n;
}

std::optional<int> Potioni::popij(engine::Preferences& p) {
    const int n = Kljuc::kolicinaPotoins.get(p);
    if (n < 1) return std::nullopt;
    Kljuc::kolicinaPotoins.set(p, n - 1);
    return n - 1;
}
