#pragma once
// The tic-tac-toe result counters in the preferences store: for each mode (all one-player
// levels together, each level, and two players) the wins of X, the wins of O and the draws,
// under "brojPobedaX", "brojPobedaO" and "brojNereseno" with the mode's suffix.
#include <array>
#include <limits>
#include <span>
#include <string>

namespace engine { class Preferences; }

namespace iksoks {

struct Rezultat {
    int x = 0, o = 0, nereseno = 0;
    bool operator==(const Rezultat&) const = default;
};
// One more in a counter, which stops at the int's maximum (a store edited by hand) instead of wrapping.
inline void jedanVise(int& n) {
    if (n < std::numeric_limits<int>::max()) ++n;
}

// The modes' suffixes: the one-player total, the four levels (index = level), two players.
inline constexpr std::array<const char*, 6> kModovi{"", "Easy", "Medium", "Hard", "Expert", "Multi"};
inline constexpr int kUkupno = 0, kMulti = 5;
inline constexpr int kJedanIgracOd = 0, kJedanIgracDo = 4;  // the one-player modes, inclusive

// One mode's counters as stored (0 for a missing key).
Rezultat ucitaj(const engine::Preferences& p, int mod);
// Stores `r` as the counters of the modes from `od` on, in one step of the store.
void sacuvaj(engine::Preferences& p, int od, std::span<const Rezultat> r);
// Writes 0 into the modes `od` ... `do_` when the first one's X key is missing, as a board
// does when it first loads them.
void zapocni(engine::Preferences& p, int od, int do_);

}  // namespace iksoks
