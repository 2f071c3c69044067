/*
 * Reuses child objects, with the active flag as the only in-use mark: namesti searches by it and
 * zauzetih counts by it.
 */
#include "game/minigames/jump/Bazen.h"

#include "engine/core/Engine.h"

engine::GameObject* Bazen::namesti(float x, float y, float z) {
    for (engine::GameObject* c : gameObject().children()) {
        if (c->activeSelf()) continue;
        // Set before activation, so whatever wakes with the piece finds it in place.
        c->setPosition({x, y, z});
        c->setActive(true);
        return c;
    }
    log().warning("Bazen " + gameObject().name() + " je prazan");
    return nullptr;
}

int Bazen::zauzetih() const {
    int n = 0;
    for (const engine::GameObject* c : gameObject().children()) n += c->activeSelf() ? 1 : 0;
    return n;
}
