#pragma once
// The game keeps state that outlives a scene in static fields (the pet's mood and room flags,
// the needs model's first-run flag, the way back from a mini-game, the bridge's ad flags, the
// bedroom flag, the chest flag, the ad manager's gates, the sound trace, the named drawing
// layers, the thought bubble shown, the native-ad loader, the development aids kept across
// scenes, the jump game's score, game-over flag and switch state). Tests share one process, so
// each test starts from, and leaves behind, the values of a fresh start.

namespace support {

// Every static of the game back to its value at process start.
void resetGameStatics();

// Resets on construction and again on destruction. As a fixture's first member it is destroyed
// last, so the second reset comes after the test's engine is gone.
struct GameStatics {
    GameStatics() { resetGameStatics(); }
    ~GameStatics() { resetGameStatics(); }
    GameStatics(const GameStatics&) = delete;
    GameStatics& operator=(const GameStatics&) = delete;
};

}  // namespace support
