/*
 * Calls ShowYuanSheng(false) on each enable, or nothing while no manager exists.
 */
#include "game/platform/BackMain.h"

#include "game/platform/AdManager.h"

void BackMain::onEnable() {
    if (auto* m = AdManager::instance) m->ShowYuanSheng(false);
}
