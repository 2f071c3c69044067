#pragma once
// The pool of second-kind fake platforms, which drift side to side and drift faster each time they are used.
#include "game/minigames/jump/Bazen.h"
#include "game/minigames/jump/UbrzanjeAnimacije.h"

class HolderLazne2 : public Bazen {
public:
    PURR_CLONEABLE(HolderLazne2)
    void NamestiNaPoziciji(float x, float y, float z) { UbrzanjeAnimacije::ubrzaj(namesti(x, y, z), random()); }
};
