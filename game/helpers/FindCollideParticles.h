#pragma once
// Thins out a particle burst after every frame's update: only the particles with at most
// `burstEnergy` seconds of life left stay. Where a removed particle was, a copy of
// `explosionObject` (when set) appears, unrotated.
#include "engine/core/Component.h"

class FindCollideParticles : public engine::Component {
public:
    PURR_CLONEABLE(FindCollideParticles)
    float burstEnergy = 10;
    engine::Ref<engine::GameObject> explosionObject;

    void lateUpdate() override;
};
