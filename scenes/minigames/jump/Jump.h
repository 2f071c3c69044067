#pragma once
// The jump scene "jump": the builder's pieces and the numbers they share.
//
// World: the main camera (size 5) follows the cat upward; its child "Paralax" holds the hills,
// the sun, the clouds and the stars, which climb at half speed. Platforms are 0.86 wide with
// their top 0.1 above their origin; the cat's collider is 0.5 wide and its feet are 0.45 below
// its origin. Drawing order (sorting layers): background kSlojPozadina, platforms
// kSlojPlatformi, items kSlojPredmeta, the cat kSlojMacke, what it wears above it.
// Interface (HUD camera): the score and height panels and the pause button at the top, the two
// arrows at the bottom, and the pause and end cards over everything.
//
// Pools: every pattern of the level is built 15 units above the mark of the step before, and
// its pieces go back to their pool once the camera has left them below (about 19.5 units of
// climb after they were placed). Marks are more than 5 units apart, so at most four patterns
// are ever out at once; the pools hold five patterns' worth of their densest member (one for
// the frame in which the view catches up), and the ordinary pool the start field's 48 besides.
#include <array>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// The scene, registered as "jump".
void buildJump(engine::Engine& e);

namespace jump {

inline constexpr int kSlojPozadina = -5, kSlojPlatformi = 0, kSlojPredmeta = 1, kSlojMacke = 2, kSlojSaveta = 3;
// Object layers of the flat world: the cat's magnet area touches only the bones.
inline constexpr int kSlojMagneta = 8, kSlojKoski = 9;

inline constexpr int kZivihObrazaca = 5;
inline constexpr int kPocetnoPolje = 48;
// The most pieces of each pool that one pattern can take: ordinary (the dense member), fake
// (the spike), switch (the zigzag), up-and-down (the fourth special), left-and-right (the
// lattice), second left-and-right and second fake; then the items: any of the random pick's
// five on each of the dense member's ten open platforms, two shields (the X), two monsters
// (the X, the fake diamond).
struct NajviseUObrascu {
    int obicne = 15, lazne = 5, prekidaci = 5, goreDole = 9, levoDesno = 10, levoDesno2 = 3, lazne2 = 2;
    int federi = 10, trampoline = 10, elise = 10, rakete = 10, dupli = 10, stitovi = 2, monsteri = 2;
};
inline constexpr NajviseUObrascu kNajvise{};
inline constexpr int velicinaBazena(int najviseUObrascu) { return najviseUObrascu * kZivihObrazaca; }

}  // namespace jump
}  // namespace scenes
