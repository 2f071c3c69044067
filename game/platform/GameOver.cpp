/*
 * Looks the mask up once and passes it to AdManager::PanelPrikazan() on each showing.
 */
#include "game/platform/GameOver.h"

#include "engine/core/Engine.h"
#include "game/platform/AdManager.h"

void GameOver::awake() { gameMask_ = find("GameMask"); }

void GameOver::onEnable() { AdManager::PanelPrikazan(engine(), gameMask_.get()); }
