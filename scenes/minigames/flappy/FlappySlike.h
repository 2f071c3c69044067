#pragma once
// The flying game's pictures, each drawn once (see GotovaSlika) and shared: the flying cat in
// two wing beats, a candy pole's column, the sweets in the gaps, the sky's far and near strips,
// the sandy bank, the sea and the HUD's pieces. Units are world units; a picture is centred on
// its object's origin unless said otherwise.
#include "scenes/draw/GotovaSlika.h"

namespace scenes::flappy {

using crtez::GotovaSlika;

// The cat flying to the right with a scarf and little wings, about 1 unit wide and 0.8 tall.
enum class Krila { Gore, Dole };
const GotovaSlika& macka(Krila k);
// A burst of stars and dust where the cat crashed.
const GotovaSlika& udarac();

// A pole's column, kSirinaStuba wide and kDuzinaStuba long, standing on its origin with its
// cap at the top (the top column shows it turned over).
inline constexpr float kSirinaStuba = 0.9f, kDuzinaStuba = 9;
const GotovaSlika& stub();

// The sweets, one kind per pole in turn: a wrapped candy, a lollipop, a doughnut.
inline constexpr int kVrstaBombona = 3;
const GotovaSlika& bombona(int vrsta);

// Strips kSirinaTrake wide that repeat side by side: the far sky (clouds and pastel hills over
// the horizon) and the near one (candy trees and houses); their bottom is at y = 0.
inline constexpr float kSirinaTrake = 6;
const GotovaSlika& dalekaTraka();
const GotovaSlika& bliskaTraka();
// The sky's gradient behind them, 8 x 10 units.
const GotovaSlika& nebo();
// The sandy bank under it all, its top at y = 0, a strip of kSirinaTrake.
const GotovaSlika& obala();
// The sea over the bank in flight, its crests at y = 0, a strip of kSirinaTrake.
const GotovaSlika& more();

// The HUD: the panel behind the score, and the hand that shows how to tap.
const GotovaSlika& tablaBroja();
const GotovaSlika& ruka();

}  // namespace scenes::flappy
