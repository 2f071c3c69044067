#pragma once
// A cloud (or a group of background pieces) that leaps 100 units up when it is told its
// picture was left below the camera.
#include "engine/core/Component.h"

class Oblak : public engine::Component {
public:
    PURR_CLONEABLE(Oblak)
    static constexpr float kSkok = 100;
    Oblak();
    void IdiGore();
};
