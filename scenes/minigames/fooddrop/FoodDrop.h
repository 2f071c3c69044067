#pragma once
// The food-drop scene "foodDrop": the builder and the numbers its pieces share.
//
// World (main camera, size 5): the orchard behind, the food falling from the tree tops in five
// lanes, the cat sitting on the grass at kVisinaMacke with its mouth trigger at kVisinaUsta,
// and the floor trigger under the grass. Each fall animation takes kTrajanjePada seconds from
// above the screen to below the floor, so at the fastest drop rate about eight items are in the
// air at once: the pools hold a few more than that of each kind.
// Interface (HUD camera): the score, the misses and the pause button at the top (z = -3), the
// instruction screen and its countdown over the game (z = -2), the pause and end cards over
// everything (z = -4).
#include <array>
#include <cstddef>

namespace engine { class Engine; }

namespace scenes {

// The scene, registered as "foodDrop".
void buildFoodDrop(engine::Engine& e);

namespace fooddrop {

inline constexpr int kSlojPozadine = -5, kSlojVocki = 1, kSlojMacke = 0, kSlojTrave = 2;

inline constexpr float kVisinaMacke = -3.15f;
inline constexpr float kVisinaUsta = kVisinaMacke + 0.17f;  // the mouth trigger's centre
inline constexpr float kVisinaPoda = -4.35f;                // the floor trigger's centre
inline constexpr float kGoreY = 5.6f, kDoleY = -5.6f;       // where a fall starts and ends
inline constexpr float kTrajanjePada = 2.6f;

// The five lanes: where each fall animation starts across the screen and how far it drifts.
struct Staza {
    float x, pomak;
};
inline constexpr std::array<Staza, 5> kStaze{{{-2.1f, 0.3f}, {-1.05f, -0.3f}, {0.0f, 0.25f}, {1.05f, -0.3f}, {2.1f, -0.3f}}};
// Where lane `i` crosses height y.
constexpr float xStaze(int i, float y) {
    const Staza& s = kStaze[std::size_t(i)];
    return s.x + s.pomak * (kGoreY - y) / (kGoreY - kDoleY);
}

inline constexpr int kDobrihUBazenu = 12, kPokvarenihUBazenu = 8;

}  // namespace fooddrop
}  // namespace scenes
