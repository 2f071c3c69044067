#pragma once
// The pool of ordinary platforms. Each is placed with an item code that its item placer turns
// into what stands on it: -2 a spring, -1 nothing, 0 a random pick, 1 to 20 a kind drawn below
// the code, 21 and above the kind code - 21 (see GenerishiPomociIMonstere for the kinds).
#include "game/minigames/jump/Bazen.h"

class GenerishiPomociIMonstere;

class HolderObicnePlatforme : public Bazen {
public:
    PURR_CLONEABLE(HolderObicnePlatforme)
    engine::Ref<GenerishiPomociIMonstere> PomociIMonsteriHolder;

    void NamestiNaPoziciji(float x, float y, float z, int pomoc);
};
