#pragma once
// Draws a cubic Bezier curve into its object's line renderer every frame: from `anchor1`
// through the controls `control1` and `control2` to `anchor2`, flat on the ground (y = 0), from
// the whole-number parts of their x and z. Points go in for t = 0, 1/steps, ... while t < 1, so
// the last of the steps + 1 points stays where the renderer had it.
#include "engine/core/Component.h"

class mCubicBezier : public engine::Component {
public:
    PURR_CLONEABLE(mCubicBezier)
    engine::Ref<engine::GameObject> anchor1, control1, control2, anchor2;
    int InterpolationSteps = 100;

    void awake() override;
    void update() override;

    // The curve's point at t, on the ground.
    static engine::Vec3 tacka(engine::Vec3 a1, engine::Vec3 c1, engine::Vec3 c2, engine::Vec3 a2, float t);
};
