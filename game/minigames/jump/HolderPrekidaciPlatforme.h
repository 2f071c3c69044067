#pragma once
// The pool of switch platforms and the state they share: every landing on any of them steps
// the state through 0, 1, 2, 1, 0, 1, ... and every switch platform slides to the slot that
// state names. The state outlives the scene.
#include "game/minigames/jump/Bazen.h"

class HolderPrekidaciPlatforme : public Bazen {
public:
    PURR_CLONEABLE(HolderPrekidaciPlatforme)
    static inline int StanjePrekidaci = 0;
    static inline bool nagore = true;  // the state is stepping up
    static void resetStatics() {
        StanjePrekidaci = 0;
        nagore = true;
    }

    HolderPrekidaciPlatforme();
    void NamestiNaPoziciji(float x, float y, float z) { namesti(x, y, z); }
    void PromeniStanje();
};
