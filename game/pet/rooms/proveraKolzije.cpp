/*
 * Turns a particle collision into one splash copied from the template, if both collider and
 * template exist.
 */
#include "game/pet/rooms/proveraKolzije.h"

#include "engine/core/Engine.h"

proveraKolzije::proveraKolzije() { on("OnParticleCollision", &proveraKolzije::OnParticleCollision); }

void proveraKolzije::OnParticleCollision(engine::GameObject* other) {
    if (!other || !splash) return;
    pozicija = {other->position().x, gameObject().position().y, kDubinaPrska};
    engine::GameObject& s = engine().instantiate(*splash);
    s.setPosition(pozicija);
    s.setRotation(gameObject().rotation());
    // Activated last, so a copy of an inactive template wakes already in its final place.
    s.setActive(true);
}
