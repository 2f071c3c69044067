#pragma once
// Marks the magnet pick-up (the cat knows it by its object's name).
#include "engine/core/Component.h"

class Magnet : public engine::Component {
public:
    PURR_CLONEABLE(Magnet)
};
