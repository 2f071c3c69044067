/*
 * Runs the ad manager's initdata() when this component starts.
 */
#include "game/platform/Adinit.h"

#include "engine/core/Engine.h"
#include "game/platform/AdManager.h"

void Adinit::start() { AdManager::GetInstance(engine()).initdata(); }
