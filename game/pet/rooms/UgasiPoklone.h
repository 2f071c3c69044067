#pragma once
// Hides its object `vreme` seconds (game time) after each time it is shown.
#include "engine/core/Component.h"

class UgasiPoklone : public engine::Component {
public:
    PURR_CLONEABLE(UgasiPoklone)
    float vreme = 2;  // scene-set

    void onEnable() override;

private:
    engine::Routine Ugasi();
};
