#pragma once
// The tic-tac-toe board as plain data: nine cells in rows (cells 0, 1, 2 are the top row), each
// empty, X or O, and the eight lines in the order every search walks them. A line's index is
// also the index of the strike-through drawn over it.
#include <array>

namespace iksoks {

inline constexpr int kPrazno = -1, kX = 0, kO = 1;
using Stanje = std::array<int, 9>;

inline constexpr std::array<std::array<int, 3>, 8> kLinije{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8},  // rows
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8},  // columns
    {0, 4, 8}, {2, 4, 6},             // diagonals
}};

inline Stanje prazna() {
    Stanje s;
    s.fill(kPrazno);
    return s;
}
// The first line (in the table's order) that `znak` fills, or -1.
int punaLinija(const Stanje& s, int znak);
// Marks on the board.
int brojZnakova(const Stanje& s);

}  // namespace iksoks
