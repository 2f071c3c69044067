/*
 * Passes a landing up to the parent as "SkocioNa", with this platform's index to tell which one it
 * was.
 */
#include "game/minigames/jump/PojavljivanjePlatforma.h"

#include "engine/core/GameObject.h"

PojavljivanjePlatforma::PojavljivanjePlatforma() { on("SkocioNaMene", &PojavljivanjePlatforma::SkocioNaMene); }

void PojavljivanjePlatforma::SkocioNaMene() {
    if (auto* p = gameObject().parent()) p->sendMessage("SkocioNa", index);
}
