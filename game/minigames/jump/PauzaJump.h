#pragma once
// The jump game's own pause screen: back into the climb, the climb again, or out to the house.
#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

namespace engine { class Camera; }

class PauzaJump : public engine::Component {
public:
    PURR_CLONEABLE(PauzaJump)
    engine::Ref<engine::GameObject> HUD;
    engine::Ref<engine::Camera> HudCamera;
    void update() override;

private:
    engine::Routine posleKadra(bool uKucu);
    DodirEkrana dodir_;
};
