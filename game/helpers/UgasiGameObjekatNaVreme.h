#pragma once
// Hides its object a while after every time it is shown. UgasiSe always waits 0.55 s.
#include "engine/core/Component.h"

class UgasiGameObjekatNaVreme : public engine::Component {
public:
    PURR_CLONEABLE(UgasiGameObjekatNaVreme)
    float vreme = 1;  // seconds of game time

    void onEnable() override;
};

class UgasiSe : public UgasiGameObjekatNaVreme {
public:
    PURR_CLONEABLE(UgasiSe)
    UgasiSe() { vreme = 0.55f; }
};
