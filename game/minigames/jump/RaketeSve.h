#pragma once
// The pool of rockets.
#include "game/minigames/jump/Bazen.h"

class RaketeSve : public Bazen {
public:
    PURR_CLONEABLE(RaketeSve)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
