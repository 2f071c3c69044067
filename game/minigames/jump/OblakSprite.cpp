/*
 * Turns a picture's leaving the view into an "IdiGore" message to its parent, and logs an error if
 * there is no parent.
 */
#include "game/minigames/jump/OblakSprite.h"

#include "engine/core/Engine.h"
#include "game/minigames/jump/Pudla.h"
#include "game/minigames/jump/Reciklaza.h"

void OblakSprite::onBecameInvisible() {
    if (Pudla::Mrtav || !Reciklaza::kameraIznad(gameObject())) return;
    if (engine::GameObject* o = gameObject().parent()) o->sendMessage("IdiGore");
    else gameObject().engine().log().error("OblakSprite: nema oblaka na " + gameObject().name());
}
