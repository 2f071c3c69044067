#include "game/minigames/tictactoe/Bot.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace iksoks {

namespace {

// The attack and defence walk: rows and columns interleaved, then the two diagonals.
constexpr std::array<std::array<int, 3>, 8> kObilazak{{
    {0, 1, 2}, {0, 3, 6}, {3, 4, 5}, {1, 4, 7}, {6, 7, 8}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
}};

// The empty cell of the first line in the walk that holds two of `znak` and no other mark.
int dvaU(const Stanje& s, int znak) {
    for (const auto& l : kObilazak) {
        int zbir = 0, prazno = -1;
        for (int c : l) {
            const int v = s[size_t(c)];
            if (v == kPrazno) prazno = c;
            else zbir += v == znak ? 1 : -1;
        }
        if (zbir == 2) return prazno;
    }
    return -1;
}

bool prazno(const Stanje& s, int c) { return s[size_t(c)] == kPrazno; }


// A tactic is skipped when the level does not use it or its r falls below the threshold.
bool preskoci(int prag, const Slucaj& slucaj, int& r) {
    if (prag == Pragovi::kNeKoristi) return true;
    r = slucaj(0, 100);
    return r < prag;
}

}  // namespace

Pragovi pragovi(int tezina) {
    constexpr int n = Pragovi::kNeKoristi;
    switch (tezina) {
    case Easy: return {40, 40, n, n};
    case Medium: return {20, 20, 30, n};
    case Hard: return {10, 10, 10, 10};
    default: return {0, 0, 10, 0};  // Expert
    }
}

int napad(const Stanje& s) { return dvaU(s, kO); }
int odbrana(const Stanje& s) { return dvaU(s, kX); }
int centar(const Stanje& s) { return prazno(s, 4) ? 4 : -1; }

int dijagonala(const Stanje& s, int r) {
    const bool drzi = (s[0] == kX && s[8] == kX) || (s[2] == kX && s[6] == kX);
    if (drzi && r > 30) {
        for (int c : {1, 3, 5, 7})
            if (prazno(s, c)) return c;
        return -1;
    }
    if (prazno(s, 8) && s[5] != kX) return 8;
    for (int c : {2, 6, 0})
        if (prazno(s, c)) return c;
    return -1;
}

int nasumicno(const Stanje& s, const Slucaj& slucaj) {
    std::vector<int> prazna;
    for (int c = 0; c < 9; ++c)
        if (prazno(s, c)) prazna.push_back(c);
    if (prazna.empty()) return -1;
    return prazna[size_t(slucaj(0, int(prazna.size())))];
}

int potezBota(const Stanje& s, int tezina, const Slucaj& slucaj) {
    const Pragovi p = pragovi(tezina);
    auto nadjeno = [](int c) { return c >= 0; };

    int r = 0;
    if (!preskoci(p.napad, slucaj, r))
        if (int c = napad(s); nadjeno(c)) return c;
    if (!preskoci(p.odbrana, slucaj, r))
        if (int c = odbrana(s); nadjeno(c)) return c;
    if (!preskoci(p.centar, slucaj, r))
        if (int c = centar(s); nadjeno(c)) return c;
    if (!preskoci(p.dijagonala, slucaj, r))
        if (int c = dijagonala(s, r); nadjeno(c)) return c;
    return nasumicno(s, slucaj);
}

}  // namespace iksoks
