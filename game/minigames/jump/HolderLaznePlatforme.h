#pragma once
// The pool of fake platforms: they break under the cat, which falls through.
#include "game/minigames/jump/Bazen.h"

class HolderLaznePlatforme : public Bazen {
public:
    PURR_CLONEABLE(HolderLaznePlatforme)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
