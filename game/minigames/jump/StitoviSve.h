/*
 * Passes a requested position on to the inherited namesti with its coordinates unchanged.
 */
#pragma once
// The pool of shields.
#include "game/minigames/jump/Bazen.h"

class StitoviSve : public Bazen {
public:
    PURR_CLONEABLE(StitoviSve)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
