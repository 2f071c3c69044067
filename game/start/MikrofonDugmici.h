#pragma once
// The buttons of the start scene's two microphone screens: a press remembers the button under
// the finger and holds it down (its state machine's "dugmePritisnuto") until the finger lifts;
// the lift counts only over the same button.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine

class MikrofonDugmici {
public:
    static constexpr const char* kOk = "OKDdduggme";
    static constexpr const char* kX = "xDugme";

    // Reads this frame's touch through `camera`; the button lifted on when it is the one
    // pressed, "" otherwise.
    std::string procitaj(engine::Engine& e, engine::Camera* camera);

    const std::string& rez() const { return rez_; }

private:
    std::string rez_;                    // the name pressed
    engine::Ref<engine::GameObject> pom_;  // the button held down
};
