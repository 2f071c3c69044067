#pragma once
// The jump game's HUD: a tap on the pause button ("PauzaDugme") pauses the game while it runs.
#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

namespace engine { class Camera; }

class HudSkripta : public engine::Component {
public:
    PURR_CLONEABLE(HudSkripta)
    engine::Ref<engine::Camera> HudCamera;  // the camera the HUD is seen through
    void update() override;

private:
    DodirEkrana dodir_;
};
