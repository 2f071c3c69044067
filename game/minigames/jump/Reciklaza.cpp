/*
 * Compares an object's height with the main camera's and switches objects off; without a main
 * camera, nothing counts as left below.
 */
#include "game/minigames/jump/Reciklaza.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace Reciklaza {

bool kameraIznad(const engine::GameObject& o) {
    const engine::Camera* cam = engine::Camera::main(o.engine());
    return cam && cam->gameObject().position().y > o.position().y;
}

void ugasi(engine::GameObject* o, const engine::GameObject& od, const char* ko) {
    if (!o) {
        od.engine().log().error(std::string(ko) + ": nema objekta za gasenje na " + od.name());
        return;
    }
    // The name in `ko` appears only in the error line above.
    o->setActive(false);
}

}  // namespace Reciklaza
