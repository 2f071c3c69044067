/*
 * Finds "GameMask" in awake() and hands it to AdManager::PanelPrikazan() on each enable.
 */
#include "game/platform/GameStart.h"

#include "engine/core/Engine.h"
#include "game/platform/AdManager.h"

void GameStart::awake() { gameMask_ = find("GameMask"); }

void GameStart::onEnable() { AdManager::PanelPrikazan(engine(), gameMask_.get()); }
