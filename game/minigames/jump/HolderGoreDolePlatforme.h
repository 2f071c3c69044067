#pragma once
// The pool of platforms that ride up and down.
#include "game/minigames/jump/Bazen.h"

class HolderGoreDolePlatforme : public Bazen {
public:
    PURR_CLONEABLE(HolderGoreDolePlatforme)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
