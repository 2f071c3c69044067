/*
 * Hands the picture's grandparent to Reciklaza when the picture leaves the view, except while
 * Pudla::Mrtav is set, which includes a pause.
 */
#include "game/minigames/jump/ObicnaSprite.h"

#include "engine/core/Engine.h"
#include "game/minigames/jump/Pudla.h"
#include "game/minigames/jump/Reciklaza.h"

void ObicnaSprite::onBecameInvisible() {
    if (Pudla::Mrtav || !Reciklaza::kameraIznad(gameObject())) return;
    engine::GameObject* roditelj = gameObject().parent();
    Reciklaza::ugasi(roditelj ? roditelj->parent() : nullptr, gameObject(), "ObicnaSprite");
}
