/*
 * Eases an openness value towards the end chosen by the animator's bool and applies it as the
 * list's vertical scale, hiding the list at zero.
 */
#include "scenes/rooms/songs/PadajuciMeni.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace scenes {

void PadajuciMeni::start() {
    auto* a = gameObject().getComponent<engine::Animator>();
    // Starts at the end pose, so a menu that is already open does not unroll.
    otvoreno_ = a && !a->getBool("JesteGore") ? 1.0f : 0.0f;
    update();
}

void PadajuciMeni::update() {
    auto* l = lista.get();
    auto* a = gameObject().getComponent<engine::Animator>();
    if (!l || !a) return;
    const float cilj = a->getBool("JesteGore") ? 0.0f : 1.0f;
    const float korak = trajanje > 0 ? time().deltaTime() / trajanje : 1.0f;
    // Clamping prevents overshoot: with 0.2 seconds, a 0.05 second frame moves it by 0.25.
    otvoreno_ = cilj > otvoreno_ ? std::min(cilj, otvoreno_ + korak) : std::max(cilj, otvoreno_ - korak);
    if (otvoreno_ <= 0) {
        if (l->activeSelf()) l->setActive(false);
        return;
    }
    if (!l->activeSelf()) l->setActive(true);
    engine::Vec3 s = l->localScale();
    s.y = otvoreno_;
    l->setLocalScale(s);
}

}  // namespace scenes
