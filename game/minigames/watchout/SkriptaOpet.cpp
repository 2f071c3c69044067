/*
 * Turns any trigger contact, whoever made it, into the controller's end of turn.
 */
#include "game/minigames/watchout/SkriptaOpet.h"

void SkriptaOpet::onTriggerEnter(engine::Collider&) { send("Kontrola", "KrajJedne"); }
