/*
 * Leaves the timed removal to the engine, so the component needs no update.
 */
#include "game/start/DestroyEffect.h"

#include "engine/core/Engine.h"

void DestroyEffect::start() { engine().destroy(&gameObject(), 0.25f); }
