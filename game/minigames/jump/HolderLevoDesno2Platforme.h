#pragma once
// The pool of second-kind left-and-right platforms, which slide faster each time they are used.
#include "game/minigames/jump/Bazen.h"
#include "game/minigames/jump/UbrzanjeAnimacije.h"

class HolderLevoDesno2Platforme : public Bazen {
public:
    PURR_CLONEABLE(HolderLevoDesno2Platforme)
    void NamestiNaPoziciji(float x, float y, float z) { UbrzanjeAnimacije::ubrzaj(namesti(x, y, z), random()); }
};
