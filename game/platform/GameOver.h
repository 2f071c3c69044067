#pragma once
// On the mini-game over panel: whenever it is shown it frees the game's tap mask, lets time run
// and asks the ad manager for an interstitial.
#include "engine/core/Component.h"

class GameOver : public engine::Component {
public:
    void awake() override;
    void onEnable() override;

private:
    engine::Ref<engine::GameObject> gameMask_;
};
