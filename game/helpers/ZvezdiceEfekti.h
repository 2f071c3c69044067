#pragma once
// Stars that fade out: each time the object is shown its particle system may hold up to 100
// particles; 0.6 s later the limit falls by 3 a frame, and when it reaches 0 the object hides
// itself. Hidden before that, the fading stops, and the next showing starts again at 100.
#include "engine/core/Component.h"

class ZvezdiceEfekti : public engine::Component {
public:
    PURR_CLONEABLE(ZvezdiceEfekti)
    static constexpr int kPuno = 100;
    static constexpr float kCekaj = 0.6f;
    static constexpr int kKorak = 3;

    void onEnable() override;

private:
    engine::Routine gasi();
};
