#pragma once
// On the picture of a platform that may vanish by itself: once seen, it waits 1 to 4 seconds
// and then starts the platform's vanish animation, if its holder confirmed it should. Left
// below the camera, the platform goes back to its pool.
#include "engine/core/Component.h"

class NestajanjeSprite : public engine::Component {
public:
    PURR_CLONEABLE(NestajanjeSprite)
    bool UgasiSe = false;  // vanishing confirmed

    NestajanjeSprite();
    void onBecameVisible() override;
    void onBecameInvisible() override;
    void Nestani();
    void PotvrdiGashenje() { UgasiSe = true; }
};
