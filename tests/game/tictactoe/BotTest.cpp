// The bot's tactics on boards of their own, its levels' skip rates over many moves, and the
// whole game tree against Expert.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/minigames/tictactoe/Bot.h"

using namespace iksoks;

namespace {

// A board from a picture: 'X', 'O' and '.' for the nine cells, row by row.
Stanje tabla(const std::string& slika) {
    Stanje s = prazna();
    for (size_t i = 0; i < 9; ++i) s[i] = slika[i] == 'X' ? kX : slika[i] == 'O' ? kO : kPrazno;
    return s;
}

// A random source that answers from a list, then with the bottom of each range.
struct Zadato {
    std::vector<int> vrednosti;
    size_t i = 0;
    int operator()(int lo, int hi) {
        const int v = i < vrednosti.size() ? vrednosti[i] : lo;
        ++i;
        EXPECT_GE(v, lo);
        EXPECT_LT(v, hi);
        return v;
    }
};
int potez(const std::string& slika, int tezina, std::vector<int> r) {
    Zadato z{std::move(r)};
    return potezBota(tabla(slika), tezina, std::ref(z));
}

}  // namespace

TEST(IksOksTaktike, EachTacticFindsItsCellOrNothing) {
    struct Slucaj {
        const char* tabla;
        int napad, odbrana, centar;
    };
    for (const auto& c : {
             Slucaj{".........", -1, -1, 4},
             Slucaj{"OO.XX....", 2, 5, -1},   // row 0 before row 1
             Slucaj{".X.OO.OX.", 0, -1, -1},  // column 0 is walked before row 1 and the diagonal
             Slucaj{"X.O.O...X", 6, -1, -1},  // the anti-diagonal
             Slucaj{"X.O.O.X..", -1, 3, -1},
             Slucaj{"O...O...X", -1, -1, -1}, // the diagonal is blocked
             Slucaj{"OXO.X.XOX", -1, -1, -1},
         }) {
        const Stanje s = tabla(c.tabla);
        EXPECT_EQ(napad(s), c.napad) << c.tabla;
        EXPECT_EQ(odbrana(s), c.odbrana) << c.tabla;
        EXPECT_EQ(centar(s), c.centar) << c.tabla;
    }
}

TEST(IksOksTaktike, TheDiagonalTacticTakesAnEdgeOrACorner) {
    struct Slucaj {
        const char* tabla;
        int r, polje;
    };
    for (const auto& c : {
             Slucaj{"X...O...X", 31, 1}, Slucaj{"X...O...X", 99, 1}, Slucaj{"X...O...X", 30, 2},
             Slucaj{"..X.O.X..", 31, 1}, Slucaj{"..X.O.X..", 0, 8},
             Slucaj{"XO..O...X", 50, 3},  // the first empty edge
             Slucaj{".........", 50, 8}, Slucaj{".....X...", 50, 2},  // 8 only while 5 is not X
             Slucaj{"X.X.O.XOX", 10, -1},                            // no corner left
             Slucaj{"XOXOOXXXX", 50, -1},
         }) {
        EXPECT_EQ(dijagonala(tabla(c.tabla), c.r), c.polje) << c.tabla << " r " << c.r;
    }
}

// The r each tactic draws, in order: attack, defence, centre, diagonal (as far as the level uses
// them), then the random tactic's index.
TEST(IksOksBot, OnAnEmptyBoardHardAndExpertTakeTheCentreUnlessSkippedThenCell8) {
    struct Slucaj {
        int tezina;
        std::vector<int> r;
        int polje;
    };
    for (const auto& c : {
             Slucaj{Hard, {50, 50, 10}, 4}, Slucaj{Hard, {0, 0, 99}, 4}, Slucaj{Hard, {50, 50, 9, 10}, 8},
             Slucaj{Hard, {50, 50, 0, 99}, 8},
             Slucaj{Hard, {50, 50, 9, 9, 3}, 3},  // both skipped: the random cell
             Slucaj{Expert, {0, 0, 10}, 4}, Slucaj{Expert, {0, 0, 9, 0}, 8}, Slucaj{Expert, {0, 0, 0, 99}, 8},
         }) {
        EXPECT_EQ(potez(".........", c.tezina, c.r), c.polje) << c.tezina << " " << ::testing::PrintToString(c.r);
    }
}

TEST(IksOksBot, XOnCells0And8AgainstTheCentreSplitsEdgeAndCornerByR) {
    // Hard: an edge for r 31 ... 99, a corner for 10 ... 30 (and below 10 the tactic is skipped).
    for (int r = 10; r < 100; ++r) EXPECT_EQ(potez("X...O...X", Hard, {50, 50, 50, r}), r > 30 ? 1 : 2) << r;
    EXPECT_EQ(potez("X...O...X", Hard, {50, 50, 50, 9, 0}), 1);  // skipped: the first empty cell
    // Expert never skips the tactic: the same split over the whole range of r.
    for (int r = 0; r < 100; ++r) EXPECT_EQ(potez("X...O...X", Expert, {0, 0, 0, r}), r > 30 ? 1 : 2) << r;
}

// Every board a game can reach with O to move and neither side having won.
std::vector<Stanje> sveTableSaOPotezom() {
    std::vector<Stanje> out;
    for (int kod = 0; kod < 19683; ++kod) {
        Stanje s;
        int k = kod, x = 0, o = 0;
        for (auto& v : s) {
            v = k % 3 - 1;
            k /= 3;
            x += v == kX;
            o += v == kO;
        }
        if ((x == o || x == o + 1) && x + o < 9 && punaLinija(s, kX) < 0 && punaLinija(s, kO) < 0) out.push_back(s);
    }
    return out;
}

TEST(IksOksBot, ExpertAlwaysCompletesTwoOAndOtherwiseAlwaysBlocksTwoX) {
    int napadi = 0, odbrane = 0;
    for (const Stanje& s : sveTableSaOPotezom()) {
        // The lowest r, which would skip every tactic on the other levels.
        const int c = potezBota(s, Expert, [](int lo, int) { return lo; });
        Stanje posle = s;
        posle[size_t(c)] = kO;
        if (napad(s) >= 0) {
            ++napadi;
            EXPECT_GE(punaLinija(posle, kO), 0);
        } else if (odbrana(s) >= 0) {
            ++odbrane;
            Stanje blok = s;
            blok[size_t(c)] = kX;
            EXPECT_GE(punaLinija(blok, kX), 0) << "cell " << c << " does not stop a line of X";
        }
    }
    EXPECT_GT(napadi, 100);
    EXPECT_GT(odbrane, 100);
}

namespace {

// How often `ocekivano` is the cell a level picks on `slika`, over many moves of a seeded source.
double udeo(const std::string& slika, int tezina, int ocekivano, int puta = 40000) {
    engine::Random rnd(1234 + uint64_t(tezina));
    const Stanje s = tabla(slika);
    int pogodaka = 0;
    for (int i = 0; i < puta; ++i) pogodaka += potezBota(s, tezina, [&](int lo, int hi) { return rnd.range(lo, hi); }) == ocekivano;
    return double(pogodaka) / puta;
}
// Within five standard deviations of `p` over 40000 draws.
void blizu(double izmereno, double p, const char* sta) {
    EXPECT_NEAR(izmereno, p, 5 * std::sqrt(p * (1 - p) / 40000)) << sta;
}

}  // namespace

TEST(IksOksBot, EasyAndMediumSkipTheirTacticsAtTheirRates) {
    // Two O on the top row, no X threat, five empty cells: attack wins unless skipped, and a
    // skipped attack still wins when the random pick lands on cell 2.
    const char* pobeda = "OO...XX..";
    blizu(udeo(pobeda, Easy, 2), 0.6 + 0.4 / 5, "Easy attack");
    // Medium's skipped attack mostly goes to the centre instead (unless its r is below 30).
    blizu(udeo(pobeda, Medium, 2), 0.8 + 0.2 * 0.3 / 5, "Medium attack");
    // Two X in the middle row, no O line: defence blocks cell 5 unless skipped.
    const char* pretnja = "O..XX..O.";
    blizu(udeo(pretnja, Easy, 5), 0.6 + 0.4 / 5, "Easy defence");
    blizu(udeo(pretnja, Medium, 5), 0.8 + 0.2 / 5, "Medium defence");
    // Easy has no centre or diagonal tactic: on an empty board every cell is as likely.
    blizu(udeo(".........", Easy, 4), 1.0 / 9, "Easy centre");
    blizu(udeo(".........", Easy, 8), 1.0 / 9, "Easy cell 8");
    // Medium takes the centre unless its r is below 30, and has no diagonal tactic.
    blizu(udeo(".........", Medium, 4), 0.7 + 0.3 / 9, "Medium centre");
    blizu(udeo(".........", Medium, 8), 0.3 / 9, "Medium cell 8");
}

namespace {

// Every cell Hard or Expert can pick on `s`, the random draws made every way they can go: each r
// takes a value on both sides of each threshold these levels use (skips below 10, the diagonal's
// split above 30), so every class of r is tried, and the random tactic takes every index.
std::set<int> sviPotezi(const Stanje& s, int tezina) {
    static const std::vector<int> kR{9, 10, 30, 31};
    std::set<int> out;
    std::vector<size_t> izbor;  // the choice made at each draw so far
    while (true) {
        std::vector<size_t> mogucnosti;
        size_t i = 0;
        const int c = potezBota(s, tezina, [&](int lo, int hi) {
            const size_t n = hi - lo == 100 ? kR.size() : size_t(hi - lo);
            mogucnosti.push_back(n);
            if (i == izbor.size()) izbor.push_back(0);
            const size_t k = izbor[i++];
            return hi - lo == 100 ? kR[k] : lo + int(k);
        });
        out.insert(c);
        izbor.resize(i);
        while (!izbor.empty() && ++izbor.back() == mogucnosti[izbor.size() - 1]) izbor.pop_back();
        if (izbor.empty()) return out;
        mogucnosti.resize(izbor.size());
    }
}

// The cells where `s` lets X complete a line.
int pretnjeX(Stanje s) {
    int n = 0;
    for (int c = 0; c < 9; ++c) {
        if (s[size_t(c)] != kPrazno) continue;
        s[size_t(c)] = kX;
        n += punaLinija(s, kX) >= 0;
        s[size_t(c)] = kPrazno;
    }
    return n;
}

struct Ishod {
    int partija = 0, poraziOdViljuske = 0, poraziOdJedneLinije = 0;
};
// Every game from `s`: the player every move, the bot every move it can make. A loss counts as
// one to a fork when X had two or more cells to win at before the bot's last move (no move
// blocks them all), and as one to a single line when it had at most one.
void igraj(Stanje s, bool igracNaPotezu, int tezina, Ishod& ishod, int pretnjePredBota = 0) {
    if (igracNaPotezu) {
        for (int c = 0; c < 9; ++c) {
            if (s[size_t(c)] != kPrazno) continue;
            s[size_t(c)] = kX;
            if (punaLinija(s, kX) >= 0) {
                ++ishod.partija;
                ++(pretnjePredBota >= 2 ? ishod.poraziOdViljuske : ishod.poraziOdJedneLinije);
            } else if (brojZnakova(s) == 9) {
                ++ishod.partija;
            } else {
                igraj(s, false, tezina, ishod);
            }
            s[size_t(c)] = kPrazno;
        }
        return;
    }
    const int pretnje = pretnjeX(s);
    for (int c : sviPotezi(s, tezina)) {
        Stanje t = s;
        t[size_t(c)] = kO;
        if (punaLinija(t, kO) >= 0 || brojZnakova(t) == 9) ++ishod.partija;
        else igraj(t, true, tezina, ishod, pretnje);
    }
}

}  // namespace

TEST(IksOksBot, InTheWholeGameTreeExpertLosesOnlyToForks) {
    // Every game either side opens, the player's every move against every move the bot can make.
    Ishod expert;
    igraj(prazna(), true, Expert, expert);
    igraj(prazna(), false, Expert, expert);
    EXPECT_GT(expert.partija, 1000);
    // It never leaves a single line of X open: every game it loses, a fork won.
    EXPECT_EQ(expert.poraziOdJedneLinije, 0);
    // Its tactics do not see forks coming (the corner against X on 0 and 8, for one), so some
    // lines of play beat it.
    EXPECT_GT(expert.poraziOdViljuske, 0);
    // Hard skips its defence now and then, and the same search finds it losing to one open line.
    Ishod hard;
    igraj(prazna(), true, Hard, hard);
    EXPECT_GT(hard.poraziOdJedneLinije, 0);
}
