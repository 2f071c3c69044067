#pragma once
// On a surface the shower's water falls on: each drop that lands makes a splash there, under
// the shower, at the surface's height.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

class proveraKolzije : public engine::Component {
public:
    static constexpr float kDubinaPrska = 0.6f;

    engine::Ref<engine::GameObject> splash;  // scene-wired: the splash template
    engine::Vec3 pozicija;                   // where the last splash was made

    proveraKolzije();
    void OnParticleCollision(engine::GameObject* other);
};
