/*
 * Reads and changes the stored potion count through a single key; popij checks and writes inside
 * one transaction, so two spenders cannot take the same potion.
 */
#include "game/pet/rooms/Potioni.h"

#include "game/start/Kljucevi.h"

int Potioni::zaPrikaz(const engine::Preferences& p) { return Kljuc::kolicinaPotoins.get(p); }

int Potioni::dodaj(engine::Preferences& p) { return Kljuc::kolicinaPotoins.add(p, 1, 0); }

std::optional<int> Potioni::popij(engine::Preferences& p) {
    std::optional<int> left;
    p.transaction([&] {
        const int n = Kljuc::kolicinaPotoins.get(p);
        if (n < 1) return;
        left = n - 1;
        Kljuc::kolicinaPotoins.set(p, *left);
    });
    return left;
}
