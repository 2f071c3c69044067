/*
 * Each late update copies the x of the object named by uzor, keeping this object's own y and z.
 */
#include "scenes/main/buttons/IstaKolona.h"

#include "engine/core/Engine.h"

namespace scenes {

void IstaKolona::lateUpdate() {
    const engine::GameObject* u = engine().findAny(uzor);
    if (!u) return;
    engine::Vec3 p = gameObject().position();
    if (p.x == u->position().x) return;
    p.x = u->position().x;
    gameObject().setPosition(p);
}

}  // namespace scenes
