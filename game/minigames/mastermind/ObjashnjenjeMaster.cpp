/*
 * Turns its own object off on a pointer release, skipping the frame in which it was enabled.
 */
#include "game/minigames/mastermind/ObjashnjenjeMaster.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

void ObjashnjenjeMaster::update() {
    if (!otvoren_.sada(time()) && input().getMouseButtonUp(0)) gameObject().setActive(false);
}
