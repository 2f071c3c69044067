#pragma once
// On each bit of foam: the shower's water washes it away where a drop hits it.
#include "engine/core/Component.h"

class proveraKolizijePena : public engine::Component {
public:
    PURR_CLONEABLE(proveraKolizijePena)
    proveraKolizijePena();
    void OnParticleCollision(engine::GameObject* other);
};
