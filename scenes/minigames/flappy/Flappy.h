#pragma once
// The flying scene "flappy": the builder and the numbers its pieces share.
//
// World (main camera, size 5, its view 1.5 units above the origin): the cat waits at x = 0,
// 1.8 up; the ground's top is at kTlo and the sea covers it in flight. The ten poles start
// kPrvaBandera ahead, kRazmak apart (so they lie within the 35 units a recycled pole moves).
// A pole's origin is its height: its gap is centred kSredinaOtvora above it and is kOtvor tall;
// the gap's trigger scores, the two columns and the ground end the game. What moves with the
// camera (the sky, the strips, the bank, the sea, the ground's trigger, the HUD) hangs under it.
// Interface (HUD camera): the pause and end cards.
// Drawing order (sorting layers of the world): sky kSlojNeba, far strip kSlojDaleko, near strip
// kSlojBlizu, poles kSlojBandera, sweets kSlojBombona, the cat kSlojMacke, bank and sea
// kSlojObale, the instructions and the HUD kSlojHuda.
namespace engine { class Engine; }

namespace scenes {

// The scene, registered as "flappy".
void buildFlappy(engine::Engine& e);

namespace flappy {

inline constexpr float kVisinaKamere = 1.5f;
inline constexpr float kPocetakX = 0, kPocetakY = 1.8f;
inline constexpr float kTlo = -2.4f;
inline constexpr float kPrvaBandera = 6, kRazmak = 3.5f;
inline constexpr float kSredinaOtvora = 0.6f, kOtvor = 2.3f;
inline constexpr float kPoluprecnikMacke = 0.28f;

inline constexpr int kSlojNeba = -10, kSlojDaleko = -9, kSlojBlizu = -8, kSlojBandera = 0, kSlojBombona = 1,
                     kSlojMacke = 2, kSlojObale = 3, kSlojHuda = 6;

}  // namespace flappy
}  // namespace scenes
