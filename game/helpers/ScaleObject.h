#pragma once
// Kept for the objects that carry it; it does nothing.
#include "engine/core/Component.h"

class ScaleObject : public engine::Component {
public:
    PURR_CLONEABLE(ScaleObject)
};
