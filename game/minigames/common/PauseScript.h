#pragma once
// A mini-game's pause screen: back into the game, the game again from the start, or out to the
// house. The game opens it (and stops time) itself; this handles its taps and the back key.
#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

namespace engine { class Camera; }

class PauseScript : public engine::Component {
public:
    PURR_CLONEABLE(PauseScript)
    static constexpr float kDomet = 30;  // how far a tap picks
    engine::Ref<engine::GameObject> HUD;   // hidden while paused
    bool landscape = false;
    engine::Ref<engine::GameObject> Crno;  // a black cover shown before leaving a landscape game
    engine::Ref<engine::Camera> HudCamera; // the camera the screen is seen through (the main one when empty)

    void update() override;
    void Resume();

private:
    DodirEkrana dodir_;
};
