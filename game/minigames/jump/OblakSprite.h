#pragma once
// On a cloud's picture: once the cloud is left below the camera, it leaps 100 units up to
// come round again.
#include "engine/core/Component.h"

class OblakSprite : public engine::Component {
public:
    PURR_CLONEABLE(OblakSprite)
    void onBecameInvisible() override;
};
