/*
 * Keeps a static flag equal to whether this component is enabled.
 */
#include "game/ui/glavnaSoba.h"

#include "game/pet/KontrolaMacke.h"

void glavnaSoba::onEnable() { KontrolaMacke::GlavnaSoba = true; }

void glavnaSoba::onDisable() { KontrolaMacke::GlavnaSoba = false; }
