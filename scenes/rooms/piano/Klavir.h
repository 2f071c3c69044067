#pragma once
// The piano room (room 7): its keyboard.
#include <vector>

#include "engine/math/Vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// The keys run chromatically from B3 (key 1, MIDI 59) to F5 (key 19, MIDI 77).
inline constexpr int kNajnizaNota = 59;
inline constexpr int kNajvisaNota = 77;

struct Klavijatura {
    engine::GameObject* holder = nullptr;            // "HolderPiano", origin at the bottom centre
    std::vector<engine::GameObject*> tipke;          // "Nota1" ... in pitch order
    std::vector<engine::GameObject*> neaktivne;      // each key's released picture
    std::vector<engine::GameObject*> aktivne;        // each key's pressed picture (start hidden)
    std::vector<int> midi;                           // each key's note (69 is A4, 440 Hz)
};
// An octave and a half (12 white, 7 black keys) filling the 5.625-unit width, 2.4 units tall,
// on the interface layer. Place `at` at the bottom edge of the screen.
Klavijatura klavijatura(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent);

}  // namespace scenes
