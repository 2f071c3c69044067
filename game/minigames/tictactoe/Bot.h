#pragma once
// The one-player bot's tactics as plain functions over a board, so each can be tried alone.
// The bot is O. A move tries the tactics in order (attack, defence, centre, diagonal, random)
// and the first that finds a cell ends it. Each tactic a level uses draws its own r in 0 ... 99
// from the move's random source before it looks at the board, and is skipped when r is below
// the level's threshold; the random tactic draws the index of its cell among the empty ones.
//
// Expert never skips attack, defence or the diagonal, so it always takes a win and always blocks
// a single open line of X; a fork (two open lines at once) still beats it.
#include <functional>

#include "game/minigames/tictactoe/Tabla.h"

namespace iksoks {

enum Tezina { Easy = 1, Medium = 2, Hard = 3, Expert = 4 };

// The random source: an integer in [min, maxExclusive), as the engine's range draws it.
using Slucaj = std::function<int(int, int)>;

// A level's skip thresholds: r below it skips the tactic; kNeKoristi: the level does not use it.
struct Pragovi {
    static constexpr int kNeKoristi = -1;
    int napad, odbrana, centar, dijagonala;
};
Pragovi pragovi(int tezina);

// Attack: the first line, walking row 0, column 0, row 1, column 1, row 2, column 2, then the
// diagonals 0-4-8 and 2-4-6, with two O and an empty cell; that cell, or -1.
int napad(const Stanje& s);
// Defence: the same walk for two X and an empty cell.
int odbrana(const Stanje& s);
// Centre: cell 4 when empty, or -1.
int centar(const Stanje& s);
// Diagonal: when X holds a diagonal (cells 0 and 8, or 2 and 6) and r > 30, the first empty
// edge of 1, 3, 5, 7; otherwise a corner: 8 if empty and cell 5 is not X, else the first empty
// of 2, 6, 0. -1 when the chosen group has no empty cell.
int dijagonala(const Stanje& s, int r);
// Random: one of the empty cells in index order, by `slucaj`, among those `dozvoljeno` allows.
int nasumicno(const Stanje& s, const Slucaj& slucaj);


// The bot's cell at level `tezina` (-1 only on a full board).
int potezBota(const Stanje& s, int tezina, const Slucaj& slucaj);

}  // namespace iksoks
