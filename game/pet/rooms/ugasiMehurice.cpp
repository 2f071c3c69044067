/*
 * Schedules the delayed destruction of its own object when enabled.
 */
#include "game/pet/rooms/ugasiMehurice.h"

#include "engine/core/Engine.h"

void ugasiMehurice::onEnable() { engine().destroy(&gameObject(), vreme); }
