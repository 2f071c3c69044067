#pragma once
// The jump camera: it rises with the cat (keeping it half a unit below the middle) and never
// comes down; the background layer moves back by half of each rise, so it climbs at half speed.
#include "engine/core/Component.h"

class Prati : public engine::Component {
public:
    PURR_CLONEABLE(Prati)
    engine::Ref<engine::GameObject> Kuche;    // the cat
    engine::Ref<engine::GameObject> Paralax;  // a background layer (a child of the camera)
    float prethodnaPoz = 0;                   // the camera's y at the previous frame

    void start() override;
    void update() override;
};
