#pragma once
// The cat's thought bubbles in the play room: one for each of the house's other apps and one
// for a native ad, over the cat's head on the left (the hungry cloud takes the right), chosen
// by ThinkBubbles and tapped through PozicijaBubbles.
#include "scenes/main/GlavnaDelovi.h"

namespace scenes::glavna {

// Where a bubble's cloud sits on the interface, and its size.
inline constexpr engine::Vec3 kMisaoMesto{-1.07f, 2.45f, -1.2f};
inline constexpr float kMisaoSirina = 1.32f, kMisaoVisina = 1.3f;

void misliMacke(Okruzenje& o);

}  // namespace scenes::glavna
