/*
 * Pushes a platform animation's speed further from zero, skipping a missing platform or Animator.
 */
#include "game/minigames/jump/UbrzanjeAnimacije.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace UbrzanjeAnimacije {

void ubrzaj(engine::GameObject* platforma, engine::Random& r) {
    if (!platforma) return;
    auto* a = platforma->getComponent<engine::Animator>();
    if (!a) return;
    const float d = r.range(0.02f, 0.04f);
    // Speed 1 ends between 1.02 and 1.04, while 0 counts as backwards.
    a->speed += a->speed > 0 ? d : -d;
}

}  // namespace UbrzanjeAnimacije
