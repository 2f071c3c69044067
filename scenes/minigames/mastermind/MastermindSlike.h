#pragma once
// The code-breaking game's pictures, each drawn once (see GotovaSlika) and shared: the six balls,
// each colour with its own white sign (star, circle, triangle, square, heart, diamond) so that
// the colours can be told apart without seeing colour; the two pegs; the wooden board with its
// eight lines, the tray of the hidden code and its lid; the colour buttons, OK and pause; the
// keyboard's focus ring. World units, each centred on its object's origin unless said otherwise.
#include "engine/render/Color.h"
#include "scenes/draw/GotovaSlika.h"

namespace scenes::mastermind {

using crtez::GotovaSlika;

inline constexpr float kPolupLopte = 0.6f;
inline constexpr float kPolupTacke = 0.23f;

// The colour of ball `boja` (0 ... 5): red, yellow, green, blue, purple, orange.
engine::Color bojaLopte(int boja);
const GotovaSlika& lopta(int boja);
const GotovaSlika& tackica(bool crna);
// The board: lines at y = -6.225 + 1.98 k, pegs left of them, line numbers on the right.
const GotovaSlika& tabla();
// The tray of the hidden code (centred on the code's row) and the lid that covers it.
const GotovaSlika& ladica();
const GotovaSlika& poklopac();
// A colour button: a round base with the colour's ball on it.
const GotovaSlika& dugmeBoje(int boja);
const GotovaSlika& dugmeOK();  // the label is a text of its own
const GotovaSlika& dugmePauze();
const GotovaSlika& fokus(float poluprecnik);
// The start menu's and the how-to's backdrop (HUD units: 5.6 x 10 and more).
const GotovaSlika& pozadinaMenija();

}  // namespace scenes::mastermind
