#pragma once
// Cat vs Spikes' pictures, each drawn once and shared (see GotovaSlika). Obstacles are drawn in
// light greys so that the colour cycle's tint (their material colour) gives them their colour;
// the background's shapes are see-through white over the camera's changing colour.
#include "scenes/draw/GotovaSlika.h"

namespace scenes::spikes {

using crtez::GotovaSlika;

// The cat in side view, facing right, about 0.8 wide: wings up, wings down, and fallen.
enum class Poza { Gore, Dole, Pao };
const GotovaSlika& macka(Poza p);
// A spike of the right wall: its base on x = 0, its tip at x = -kDubinaBodlje, kVisinaBodlje tall
// (flip it for the left wall).
inline constexpr float kDubinaBodlje = 0.42f, kVisinaBodlje = 0.56f;
const GotovaSlika& bodlja();
// A side wall, `kSirinaZida` wide and `kVisinaZida` tall, centred; its inner face is on the left.
inline constexpr float kSirinaZida = 0.6f, kVisinaZida = 10.6f;
const GotovaSlika& zid();
// The ceiling's strip (6 wide, 0.5 tall, centred) with a row of teeth pointing down; the floor
// is the same picture turned over.
inline constexpr float kSirinaPlafona = 6.0f, kVisinaPlafona = 0.5f;
const GotovaSlika& plafon();
// A wrapped sweet, about 0.55 wide; a bubble of the trail, 0.24 across; the faint disc behind the
// score; the background's soft clouds and bubbles (6 by 10.6, centred); a tapping finger.
const GotovaSlika& bombona();
const GotovaSlika& mehur();
const GotovaSlika& diskSkora();
const GotovaSlika& pozadina();
const GotovaSlika& prst();

}  // namespace scenes::spikes
