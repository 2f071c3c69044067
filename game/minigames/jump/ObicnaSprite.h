#pragma once
// On a platform's picture: once it leaves the view below the camera, the platform (the
// picture's grandparent) goes back to its pool.
#include "engine/core/Component.h"

class ObicnaSprite : public engine::Component {
public:
    PURR_CLONEABLE(ObicnaSprite)
    void onBecameInvisible() override;
};
