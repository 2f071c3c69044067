#pragma once
// Cat vs Dog's hit effect on "PustiEfekat": "PustiEff" with the object that was hit puts the
// first child where that object is and shows it.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

class PustiEfekat : public engine::Component {
public:
    PURR_CLONEABLE(PustiEfekat)
    PustiEfekat();
    void PustiEff(engine::GameObject* gde);
    void PustiEff(engine::Vec3 gde);
};
