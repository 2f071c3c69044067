#pragma once
// The pool of platforms that may vanish by themselves: placed with item code 1, a platform
// is told to vanish a few seconds after it comes into view.
#include "game/minigames/jump/Bazen.h"

class HolderNestajajuceplatforme : public Bazen {
public:
    PURR_CLONEABLE(HolderNestajajuceplatforme)
    void NamestiNaPoziciji(float x, float y, float z, int pomoc);
};
