#pragma once
// The food-drop game's pictures, each drawn once (see GotovaSlika) and shared: the cat that
// catches, with its mouth open or closed, the good and the rotten food, the orchard behind, the
// grass in front, and the instruction card's small pictures. Units are world units; every
// picture is centred on its object's origin unless said otherwise.
#include "scenes/draw/GotovaSlika.h"

namespace scenes::fooddrop {

using crtez::GotovaSlika;

// The cat looking up, about 1.6 units tall; its open mouth is at y = +0.42.
const GotovaSlika& macka(bool ustaOtvorena);

// Good food, bright and shiny: an apple, a fish, a strawberry, a wedge of cheese.
inline constexpr int kDobrih = 4;
const GotovaSlika& dobra(int vrsta);
// Rotten food, dull green and grey, with flies and a smell: a rotten apple, a fish bone.
inline constexpr int kPokvarenih = 2;
const GotovaSlika& pokvarena(int vrsta);

// The orchard: sky, hills, a fence and the tree tops the food falls from (10 units tall and
// wider than the screen), and the grass the food lands on (its top at y = 0).
const GotovaSlika& pozadina();
const GotovaSlika& trava();

// The instruction card, with a green row for the good food and a red one for the rotten, and
// the tick and the cross beside them.
const GotovaSlika& karticaUputstva();
const GotovaSlika& znak(bool dobro);

}  // namespace scenes::fooddrop
