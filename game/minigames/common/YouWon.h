#pragma once
// The result panel of a mini-game round, on an object named "YouWon" or "YouLost": it shows the
// player's bulbs and leads on to the house, or back to the start when there are no bulbs (or
// the round was lost). It acts when a tap is released on a button.
#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

class YouWon : public engine::Component {
public:
    PURR_CLONEABLE(YouWon)
    engine::Ref<engine::GameObject> iksic, DugmeContinue;
    engine::Ref<engine::TextMesh> BrojSijalica;
    engine::Ref<engine::Camera> HudCamera;
    bool kontrola = true;  // there are bulbs to go on with

    void onEnable() override;
    void update() override;

private:
    void naPocetak(bool vremeNormalno);
    int nazadPritisnut_ = 0;
};
