/*
 * Lifts the camera to its target above the cat, then shifts the background layer.
 */
#include "game/minigames/jump/Prati.h"

#include "engine/core/GameObject.h"

void Prati::start() { prethodnaPoz = gameObject().position().y; }

void Prati::update() {
    engine::GameObject& cam = gameObject();
    if (auto* k = Kuche.get()) {
        engine::Vec3 p = cam.position();
        const float cilj = k->position().y + 0.5f;
        if (p.y < cilj) cam.setPosition({p.x, cilj, p.z});
    }
    const float y = cam.position().y;
    // A rise of 1 carries the child layer up 1 and this takes back 0.5.
    if (auto* l = Paralax.get()) l->translate({0, (prethodnaPoz - y) * 0.5f, 0});
    prethodnaPoz = y;
}
