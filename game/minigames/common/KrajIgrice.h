#pragma once
// A mini-game's end screen: play again, the leaderboard, or out to the house. Playing again and
// leaving each ask for an ad break first; leaving waits 0.2 s so the ad can take the screen.
#include <string>

#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

namespace engine { class Camera; }

class KrajIgrice : public engine::Component {
public:
    PURR_CLONEABLE(KrajIgrice)
    static constexpr float kDomet = 30;
    static constexpr float kPreIzlaska = 0.2f;
    int KojaIgrica = 0;          // the game's leaderboard
    std::string imeIgre;         // the game's name for the analytics event
    engine::Ref<engine::Camera> HudCamera;

    void awake() override;
    void update() override;

private:
    engine::Routine izlazak();
    DodirEkrana dodir_;
};
