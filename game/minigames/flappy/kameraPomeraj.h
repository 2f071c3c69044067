#pragma once
// The flying game's camera: at every physics step it closes a fifth of the way to 1.5 units
// ahead of the cat, sideways only.
#include "engine/core/Component.h"

class kameraPomeraj : public engine::Component {
public:
    PURR_CLONEABLE(kameraPomeraj)
    static constexpr float kIspred = 1.5f;
    static constexpr float kUdeo = 0.2f;
    engine::Ref<engine::GameObject> igrac;  // the followed cat

    void fixedUpdate() override;
};
