#include "game/platform/GameOver.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/platform/AdManager.h"

void GameOver::awake() { gameMask_ = find("GameMask"); }

void GameOver::onEnable() {
    AdManager* m = AdManager::instance;
    if (!m) return;
    if (auto* mask = gameMask_.get())
        if (auto* c = mask->getComponent<engine::Collider>()) c->setEnabled(false);
    time().setTimeScale(1);
    m->ShowYuanSheng(false);
}
