#pragma once
// Turns its object about its own position every frame: around the world's right axis by
// `ySpeed`, up by `xSpeed` and forward by `zSpeed` degrees a second. With `manual`, the arrow
// keys (or A/D and W/S) turn it instead: horizontal around up, vertical around right.
#include "engine/core/Component.h"

class rotater : public engine::Component {
public:
    PURR_CLONEABLE(rotater)
    bool manual = false;
    float xSpeed = 1, ySpeed = 1, zSpeed = 1;

    void update() override;
};
