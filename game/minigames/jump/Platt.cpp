/*
 * Switches its object off when it leaves the view on any side, unless Mrtav is set.
 */
#include "game/minigames/jump/Platt.h"

#include "engine/core/Engine.h"
#include "game/minigames/jump/Pudla.h"
#include "game/minigames/jump/Reciklaza.h"

void Platt::onBecameInvisible() {
    if (Pudla::Mrtav) return;
    gameObject().setActive(false);
}
