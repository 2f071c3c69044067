#include "game/minigames/flappy/kameraPomeraj.h"

#include "engine/core/Engine.h"

void kameraPomeraj::fixedUpdate() {
    const engine::GameObject* cat = igrac.get();
    if (!cat) return;
    engine::GameObject& o = gameObject();
    const engine::Vec3 p = o.position();
    const float cilj = cat->position().x + kIspred;
    // With the camera at 0 and the cat resting at 8.5, the target is 10 and the steps reach 2,
    // then 3.6.
    o.setPosition({p.x + (cilj - p.x) * kUdeo, p.y, p.z});
}
