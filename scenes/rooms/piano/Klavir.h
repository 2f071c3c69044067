#pragma once
// The piano room (room 7): its keyboard.
#include <vector>

#include "engine/math/Vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

struct Klavijatura {
    engine::GameObject* holder = nullptr;            // "HolderPiano", origin at the bottom centre
    std::vector<engine::GameObject*> tipke;          // "Nota1" ... in pitch order (C up to C)
    std::vector<engine::GameObject*> neaktivne;      // each key's released picture
    std::vector<engine::GameObject*> aktivne;        // each key's pressed picture (start hidden)
};
// One octave and a top note (8 white, 5 black keys) filling the 5.625-unit width, 2.4 units
// tall, on the interface layer. Place `at` at the bottom edge of the screen.
Klavijatura klavijatura(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent);

}  // namespace scenes
