#pragma once
// Cat vs Dog's pictures, each drawn once (see GotovaSlika) and shared. Runners face right (the
// right side's are shown mirrored) and stand on their object's origin: their feet are at y = 0.
// The pieces that take the turn's colour (the ground and the skyline of each background) are
// drawn in white and greys, so the colour they are tinted with shows as it is on the white and
// as a deeper shade on the greys.
#include "scenes/draw/GotovaSlika.h"

namespace scenes::watchout {

using crtez::GotovaSlika;

// A stride and the other stride, and the leap.
enum class Korak { Prvi, Drugi, Skok };

// The big runner, a dog about 1.3 wide and 1.05 tall.
const GotovaSlika& pas(Korak k);
// The small runner, a cat about 0.85 wide and 0.75 tall.
const GotovaSlika& macka(Korak k);
// The cat knocked flat with stars going round its head.
const GotovaSlika& mackaPala();
// The bang where the dog caught the cat, centred.
const GotovaSlika& udarac();
// A runner's shadow on the ground, 1 unit wide, centred.
const GotovaSlika& senka();

// The first background (a park by day) and the second (a town at dusk): the sky with what is in
// it, and the tinted skyline (hills, roofs) and ground (its top at y = 0).
const GotovaSlika& nebo(bool prva);
const GotovaSlika& obrisi(bool prva);
const GotovaSlika& tlo(bool prva);

// The tutorial's pieces: a card (wide across the middle, or narrow over one half), a hand tapping.
const GotovaSlika& karticaSaveta(bool siroka);
const GotovaSlika& rukaTapa();

}  // namespace scenes::watchout
