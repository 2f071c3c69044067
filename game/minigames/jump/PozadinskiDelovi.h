#pragma once
// A background piece: once it is left below the camera its parent leaps up (whether or not the
// game is on).
#include "engine/core/Component.h"

class PozadinskiDelovi : public engine::Component {
public:
    PURR_CLONEABLE(PozadinskiDelovi)
    void onBecameInvisible() override;
};
