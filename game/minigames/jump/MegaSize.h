#pragma once
// Marks the Mega size pick-up (the cat knows it by its object's name).
#include "engine/core/Component.h"

class MegaSize : public engine::Component {
public:
    PURR_CLONEABLE(MegaSize)
};
