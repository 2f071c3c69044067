/*
 * Follows a press on a button across frames and drives the button's "dugmePritisnuto" flag. A
 * press that hits stores the object's name and reference; the release picks again, compares names,
 * then clears the flag and forgets both, whether or not they matched.
 */
#include "game/start/MikrofonDugmici.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "game/start/DodirEkrana.h"

namespace {

constexpr float kDomet = 30;

void pritisnut(engine::GameObject* dugme, bool da) {
    if (!dugme) return;
    if (auto* a = dugme->getComponent<engine::Animator>()) a->setBool("dugmePritisnuto", da);
}

}  // namespace

std::string MikrofonDugmici::procitaj(engine::Engine& e, engine::Camera* camera) {
    auto& in = e.input();
    if (in.getMouseButtonDown(0)) {
        if (engine::GameObject* o = DodirEkrana::pogodiObjekat(e, camera, kDomet)) {
            // If an earlier press never saw its release, that button is let go before its
            // reference is overwritten.
            pritisnut(pom_.get(), false);
            rez_ = o->name();
            pom_ = o;
            pritisnut(o, true);
        }
    }
    if (!in.getMouseButtonUp(0) || rez_.empty()) return {};
    std::string pusteno = DodirEkrana::pogodi(e, camera, kDomet) == rez_ ? rez_ : std::string();
    pritisnut(pom_.get(), false);
    // Forgotten at the lift, so a later touch that only ends on the button does not count.
    rez_.clear();
    pom_ = nullptr;
    return pusteno;
}
