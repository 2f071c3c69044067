#pragma once
// The Cat vs Dog scene "watchOut": the builder and the numbers its pieces share.
//
// World (main camera, size 5): the runners run along y = -1.5 (their carriers' line), feet
// down; a turn starts with them 5.1 apart and they close at twice the carriers' speed (3 units a
// second each at first). Behind them one of two backgrounds, each a sky, a tinted skyline and a
// tinted ground. Past each screen edge stands a tall end line: a runner that reaches it has run
// past the other, and the turn is over. Drawing order: backgrounds on kSlojPozadine, shadows and
// runners on kSlojTrkaca, the hit on kSlojUdarca.
// Interface (HUD camera): the score and the pause button at the top, a faint line between the
// halves, the tutorial's panels, and the pause and end cards over everything.
namespace engine {
class Engine;
}  // namespace engine

namespace scenes {

// The scene, registered as "watchOut".
void buildWatchOut(engine::Engine& e);

namespace watchout {

inline constexpr int kSlojPozadine = -5, kSlojTrkaca = 0, kSlojUdarca = 1;

// The end lines' x, past the screen's edge (about 2.8) and the runners' half widths.
inline constexpr float kKrajX = 3.6f;

// A jump: its length in seconds and how high each kind leaps (the cat clears the dog's back,
// the dog clears the cat).
inline constexpr float kTrajanjeSkoka = 0.75f;
inline constexpr float kSkokMacke = 1.5f, kSkokPsa = 1.1f;

// The runners' colliders: centre height, width and height (the dog's centre sits 0.05 ahead).
struct Telo {
    float cy, w, h, napred;
};
inline constexpr Telo kPas{0.5f, 0.95f, 0.82f, 0.05f};
inline constexpr Telo kMacka{0.32f, 0.56f, 0.5f, 0.02f};

}  // namespace watchout
}  // namespace scenes
