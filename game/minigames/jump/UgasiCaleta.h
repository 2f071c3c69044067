#pragma once
// On a piece's picture: once it leaves the view below the camera, its parent goes back to
// its pool.
#include "engine/core/Component.h"

class UgasiCaleta : public engine::Component {
public:
    PURR_CLONEABLE(UgasiCaleta)
    void onBecameInvisible() override;
};
