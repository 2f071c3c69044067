#pragma once
// The holder of the bones. It hears "PovecajBrojKoski" from every bone collected and keeps no
// count (the shared count starts at 0 with each game).
#include "engine/core/Component.h"

class SveKoske : public engine::Component {
public:
    PURR_CLONEABLE(SveKoske)
    static inline int BrojKoske = 0;
    static void resetStatics() { BrojKoske = 0; }
    SveKoske();
    void start() override { BrojKoske = 0; }
    void PovecajBrojKoski() {}
};
