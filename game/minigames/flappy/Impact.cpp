/*
 * Passes each trigger entry on as "KrajIgre"; Kontrola ignores repeats.
 */
#include "game/minigames/flappy/Impact.h"

#include "engine/core/Engine.h"

void Impact::onTriggerEnter(engine::Collider&) {
    log().info("kraj igre");
    send("Kontrola", "KrajIgre");
}
