#pragma once
// A vanishing platform: landing on it starts its vanish animation ("UgasiSe"), whose end
// switches it off (Nestajem).
#include "engine/core/Component.h"

class PlatformaKojaNestaje : public engine::Component {
public:
    PURR_CLONEABLE(PlatformaKojaNestaje)
    PlatformaKojaNestaje();
    void UgasiSeSkocio();
    void Nestajem();
};
