#pragma once
// The pool of propeller hats.
#include "game/minigames/jump/Bazen.h"

class EliseSve : public Bazen {
public:
    PURR_CLONEABLE(EliseSve)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
