#pragma once
// The Cat vs Spikes scene "CatSpikes": the numbers its builder and its tests share.
//
// World (main camera, orthographic size 5, fixed): the side walls "levo" and "desno" have their
// inner faces at x = -/+kZid, the ceiling "gore" its lower face at y = kPlafon and the floor
// "dole" its upper face at y = -kPlafon. Each wall holds kBodlji spikes kRazmakBodlji apart
// around y = 0; a spike that is in hides kUvucena inside its wall. The cat's capsule lies
// along x. Walls, spikes, ceiling, floor, the cat and the sweets are on the "Ignore Raycast"
// layer, so a tap anywhere on the playing field reaches the background "Quad" behind them.
// Interface (HUD camera): the pause button, the instructions, and the pause and end cards.
namespace engine { class Engine; }

namespace scenes {

// The scene, registered as "CatSpikes".
void buildCatSpikes(engine::Engine& e);

namespace spikes {

inline constexpr float kZid = 2.3f, kPlafon = 4.3f;
inline constexpr int kBodlji = 10;
inline constexpr float kRazmakBodlji = 0.8f, kUvucena = 0.5f;
inline constexpr float kPocetakMacke = 0.5f;  // the cat waits at (0, kPocetakMacke)
inline constexpr float kPoluprecnikMacke = 0.28f, kDuzinaMacke = 0.72f;
inline constexpr float kTrajanjeBodlje = 0.15f;  // a spike slides out or in in this long
inline constexpr int kBoja = 25;                 // entries of each colour cycle

}  // namespace spikes
}  // namespace scenes
