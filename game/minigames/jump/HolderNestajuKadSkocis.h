#pragma once
// The pool of platforms that go once the cat has bounced on them (the cat itself removes them).
#include "game/minigames/jump/Bazen.h"

class HolderNestajuKadSkocis : public Bazen {
public:
    PURR_CLONEABLE(HolderNestajuKadSkocis)
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
};
