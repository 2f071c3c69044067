/*
 * Places a monster at a point through the base pool's namesti.
 */
#pragma once
// The pool of monsters.
#include "game/minigames/jump/Bazen.h"

class MonsteriSve : public Bazen {
public:
    PURR_CLONEABLE(MonsteriSve)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
