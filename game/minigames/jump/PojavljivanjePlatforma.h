#pragma once
// One platform of an appearing set: landing on it hands the set on to the next one.
#include "engine/core/Component.h"

class PojavljivanjePlatforma : public engine::Component {
public:
    PURR_CLONEABLE(PojavljivanjePlatforma)
    int index = 0;
    PojavljivanjePlatforma();
    void SkocioNaMene();
};
