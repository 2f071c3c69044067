/*
 * Keeps a line renderer filled with points sampled along the curve. awake makes sure a renderer
 * exists, and update skips the frame unless the renderer, all four objects and at least one step
 * are there.
 */
#include "game/helpers/mCubicBezier.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"

void mCubicBezier::awake() {
    auto* l = gameObject().getComponent<engine::LineRenderer>();
    if (!l) {
        l = &gameObject().addComponent<engine::LineRenderer>();
        l->useWorldSpace = true;  // the curve's points are world points
    }
    l->width = 0.5f;
}

engine::Vec3 mCubicBezier::tacka(engine::Vec3 a1, engine::Vec3 c1, engine::Vec3 c2, engine::Vec3 a2, float t) {
    // trunc cuts toward zero, so 2.9 becomes 2 and -2.9 becomes -2; the curve moves only when an
    // object crosses a whole unit.
    auto ravno = [](engine::Vec3 p) { return engine::Vec3{std::trunc(p.x), 0, std::trunc(p.z)}; };
    a1 = ravno(a1), c1 = ravno(c1), c2 = ravno(c2), a2 = ravno(a2);
    const float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return a1 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + a2 * (t * t * t);
}

void mCubicBezier::update() {
    auto* l = gameObject().getComponent<engine::LineRenderer>();
    const engine::GameObject *a1 = anchor1.get(), *c1 = control1.get(), *c2 = control2.get(), *a2 = anchor2.get();
    if (!l || !a1 || !c1 || !c2 || !a2 || InterpolationSteps < 1) return;
    l->positions.resize(size_t(InterpolationSteps) + 1);
    for (int i = 0; i < InterpolationSteps; ++i) {
        const float t = float(i) / float(InterpolationSteps);
        l->positions[size_t(i)] = tacka(a1->position(), c1->position(), c2->position(), a2->position(), t);
    }
}
