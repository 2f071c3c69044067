#pragma once
// Tilts the cat's picture with its flight: nose up while rising, down while falling, 3 degrees
// for each unit a second of its body's vertical speed, never past 45.
#include "engine/core/Component.h"

class KriviSe : public engine::Component {
public:
    PURR_CLONEABLE(KriviSe)
    static constexpr float kStepeniPoBrzini = 3, kNajvise = 45;
    void fixedUpdate() override;
};
