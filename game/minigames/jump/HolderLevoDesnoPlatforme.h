#pragma once
// The pool of platforms that slide left and right.
#include "game/minigames/jump/Bazen.h"

class HolderLevoDesnoPlatforme : public Bazen {
public:
    PURR_CLONEABLE(HolderLevoDesnoPlatforme)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
