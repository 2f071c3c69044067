#pragma once
// Three Z letters over a sleeping cat: each rises, drifts, grows and fades, one after the other,
// in an endless loop. The letters are the object's first three children.
#include "engine/core/Component.h"

namespace scenes {

class LebdeciZ : public engine::Component {
public:
    PURR_CLONEABLE(LebdeciZ)
    float period = 3.0f;   // seconds one letter takes to rise and fade
    float visina = 1.1f;   // how far it rises
    float pomak = 0.45f;   // sideways drift at the top

    void onEnable() override;
    void update() override;
    // Places the letters for time t (seconds since shown).
    void postavi(float t);

private:
    float t_ = 0;
};

}  // namespace scenes
