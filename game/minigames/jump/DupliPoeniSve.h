#pragma once
// The pool of double-points coins.
#include "game/minigames/jump/Bazen.h"

class DupliPoeniSve : public Bazen {
public:
    PURR_CLONEABLE(DupliPoeniSve)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
