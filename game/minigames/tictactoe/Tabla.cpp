/*
 * Scans a board for a filled line and counts its marks.
 */
#include "game/minigames/tictactoe/Tabla.h"

#include <algorithm>

namespace iksoks {

int punaLinija(const Stanje& s, int znak) {
    // If one move fills two lines, the lower index wins.
    for (size_t l = 0; l < kLinije.size(); ++l)
        if (std::ranges::all_of(kLinije[l], [&](int c) { return s[size_t(c)] == znak; })) return int(l);
    return -1;
}

int brojZnakova(const Stanje& s) { return int(std::ranges::count_if(s, [](int v) { return v != kPrazno; })); }

}  // namespace iksoks
