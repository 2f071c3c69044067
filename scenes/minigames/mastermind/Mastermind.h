#pragma once
// The code-breaking scene "7Mastermind": the builder and the board's plan.
//
// World (main camera, orthographic size 10.6, centred on the board): the eight lines run from
// y = -6.225 (the first) up in steps of 1.98, their balls at x -1.72 ... 3.0 and their pegs left
// of them around x -2.86; the hidden code's tray is above them at y = 9.808 under its lid, with
// the streak's score left of it and the pause button right of it; the six colour buttons sit in
// a row under the lines. Interface (HUD camera, size 5): the start menu, the how-to, the
// explanation over the board and the pause and end cards, each on a touch-proof backdrop.
//
// Objects are made in the order their components run in: the pause and end cards before the
// board, the board before the menu, the menu before the how-to, so that a screen opened by a
// tap or a back key in one frame never handles the same one (each also waits a frame).
#include "game/minigames/mastermind/Galavana.h"

namespace engine { class Engine; }

namespace scenes {

void buildMastermind(engine::Engine& e);

namespace mastermind {

using G = ::Galavana;
inline constexpr int kLinija = G::kLinija;
inline constexpr auto kMestaX = G::kMestaX;
inline constexpr float kLinijaKorak = G::kLinijaKorak;
inline constexpr float kKodX0 = G::kKodX0, kKodKorak = G::kKodKorak, kKodY = G::kKodY;
inline constexpr float kTackeX = G::kTackeX, kTackeKorakX = G::kTackeKorakX;
// The middle of the first line (its pegs' rows are 0.375 above and below it), and the holder of
// the OK button, whose local y is 1.98 k - 1.3 beside line k.
inline constexpr float kLinijaY0 = G::kTackeY0 + G::kTackeKorakY / 2;
inline constexpr float kOkDrzacY = kLinijaY0 - G::kOkY0;
// The wooden board around the lines.
inline constexpr float kTablaX0 = -3.95f, kTablaX1 = 4.75f;
inline constexpr float kTablaY0 = kLinijaY0 - 1.05f, kTablaY1 = kLinijaY0 + kLinijaKorak * (kLinija - 1) + 1.05f;
inline constexpr float kDugmiciY = -8.55f, kDugmiciKorak = 1.85f;
inline constexpr float kKameraX = 0.4f, kKameraY = 0.45f, kKameraVelicina = 10.6f;

}  // namespace mastermind
}  // namespace scenes
