/*
 * Turns the held keys into a direction once a frame and moves the cat that way, within limits read
 * from the main camera.
 */
#include "scenes/minigames/fooddrop/StreliceDrop.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/platform/Komunikacija.h"

namespace scenes::fooddrop {

void StreliceDrop::update() {
    engine::GameObject* m = Majmun.get();
    engine::Camera* cam = engine::Camera::main(engine());
    if (!m || !cam || Komunikacija::Chartboost) return;
    using engine::Key;
    auto& in = input();
    const int smer = int(in.getKey(Key::Right) || in.getKey(Key::D)) - int(in.getKey(Key::Left) || in.getKey(Key::A));
    if (!smer) return;
    const engine::Vec3 p = m->position();
    // Pixel 0 gives the left edge's x at the cat's depth; its negative serves as the right limit,
    // which assumes a camera centred on x = 0.
    const float ivica = -cam->screenToWorldPoint({0, 0, p.z - cam->gameObject().position().z}).x - kOdIvice;
    const float x = std::clamp(p.x + float(smer) * kBrzina * time().deltaTime(), -ivica, ivica);
    m->setPosition({x, p.y, p.z});
}

}  // namespace scenes::fooddrop
