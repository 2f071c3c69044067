/*
 * Hands the coordinates of a placement unchanged to the inherited namesti.
 */
#pragma once
// The pool of trampolines.
#include "game/minigames/jump/Bazen.h"

class TrampolineSve : public Bazen {
public:
    PURR_CLONEABLE(TrampolineSve)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
