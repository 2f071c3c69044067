#pragma once
// The desktop's steering of the food-drop cat: the Left and Right arrow keys (and A and D)
// slide it along the grass, up to the screen's edges. It sits on the controller's object, so
// it steers only while the game runs, and game time moves it, so not while paused.
#include "engine/core/Component.h"

namespace scenes::fooddrop {

class StreliceDrop : public engine::Component {
public:
    static constexpr float kBrzina = 7;     // units a second
    static constexpr float kOdIvice = 0.45f;  // how near the edge the cat's middle may go
    engine::Ref<engine::GameObject> Majmun;
    void update() override;
};

}  // namespace scenes::fooddrop
