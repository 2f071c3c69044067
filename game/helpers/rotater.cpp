/*
 * Builds one frame's turn from the speeds or the held keys, scaled by the frame's time so the rate
 * doesn't depend on the frame rate, and adds it to the object's rotation.
 */
#include "game/helpers/rotater.h"

#include "engine/core/Engine.h"

namespace {
float osa(const engine::Input& in, engine::Key minus1, engine::Key minus2, engine::Key plus1, engine::Key plus2) {
    float a = 0;
    // Two keys for one direction count once, and opposite directions cancel to 0.
    if (in.getKey(minus1) || in.getKey(minus2)) a -= 1;
    if (in.getKey(plus1) || in.getKey(plus2)) a += 1;
    return a;
}
}  // namespace

void rotater::update() {
    using engine::Key;
    using engine::Quat;
    const float dt = time().deltaTime();
    const engine::Vec3 desno{1, 0, 0}, gore{0, 1, 0}, napred{0, 0, 1};
    Quat okret;
    if (!manual) {
        okret = Quat::angleAxis(zSpeed * dt, napred) * Quat::angleAxis(xSpeed * dt, gore) *
                Quat::angleAxis(ySpeed * dt, desno);
    } else {
        const float h = osa(input(), Key::Left, Key::A, Key::Right, Key::D);
        const float v = osa(input(), Key::Down, Key::S, Key::Up, Key::W);
        okret = Quat::angleAxis(v * ySpeed * dt, desno) * Quat::angleAxis(h * xSpeed * dt, gore);
    }
    // The turn multiplies from the left, which keeps the axes the world's; on the right they would
    // be the object's own.
    gameObject().setRotation(okret * gameObject().rotation());
}
