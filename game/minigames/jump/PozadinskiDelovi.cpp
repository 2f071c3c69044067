/*
 * Sends "IdiGore" to the parent when the picture leaves the view and Reciklaza::kameraIznad holds
 * for it.
 */
#include "game/minigames/jump/PozadinskiDelovi.h"

#include "engine/core/Engine.h"
#include "game/minigames/jump/Reciklaza.h"

void PozadinskiDelovi::onBecameInvisible() {
    log().info("nestao");
    if (!Reciklaza::kameraIznad(gameObject())) return;
    if (engine::GameObject* o = gameObject().parent()) o->sendMessage("IdiGore");
}
