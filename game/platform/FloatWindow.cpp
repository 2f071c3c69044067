/*
 * Calls ShowYuanSheng(false) whenever the window is enabled and a manager exists.
 */
#include "game/platform/FloatWindow.h"

#include "game/platform/AdManager.h"

void FloatWindow::onEnable() {
    if (auto* m = AdManager::instance) m->ShowYuanSheng(false);
}
