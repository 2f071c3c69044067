#pragma once
// Keeps the interface's width on screens narrower than 9:16 (tall phones): the camera then
// shows more height instead of less width, so the buttons keep their size and spacing and none
// runs off the sides. Wider screens keep the camera's own height.
#include "engine/core/Component.h"

namespace scenes {

class SirinaKadra : public engine::Component {
public:
    float visina = 5;                         // the camera's orthographic size at 9:16 or wider
    static constexpr float kOdnos = 9.f / 16;  // the narrowest aspect shown at that size

    void awake() override { prilagodi(); }
    void lateUpdate() override { prilagodi(); }

private:
    void prilagodi();
};

}  // namespace scenes
