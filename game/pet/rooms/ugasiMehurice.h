#pragma once
// Short-lived bubbles (and splashes): each copy removes itself `vreme` seconds after it shows.
#include "engine/core/Component.h"

class ugasiMehurice : public engine::Component {
public:
    PURR_CLONEABLE(ugasiMehurice)
    float vreme = 1;  // scene-set lifetime in seconds
    void onEnable() override;
};
