#pragma once
// The bathroom (room 4). Its background's pieces "Tus" (the shower), "Sundjer" (the sponge)
// and "Slavina" (the tap) are what the game picks and drags.

namespace scenes {

// Depth at which the bathroom's sponge and shower are dragged (in front of the cat).
inline constexpr float kDubinaKupatila = -2.176179f;

}  // namespace scenes
