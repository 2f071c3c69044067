#pragma once
// The pool of springs.
#include "game/minigames/jump/Bazen.h"

class FederiSve : public Bazen {
public:
    PURR_CLONEABLE(FederiSve)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
