#pragma once
// Placing by an anchor and a 1920 x 1080 reference is done while the scenes are drawn; in the
// running game it only notes where its object was when shown and whether it has moved since.
#include "engine/core/Component.h"

class AdjustUIPosition : public engine::Component {
public:
    PURR_CLONEABLE(AdjustUIPosition)
    void onEnable() override { pocetak_ = gameObject().localPosition(); pomeren_ = false; }
    void update() override { pomeren_ = gameObject().localPosition() != pocetak_; }
    bool pomeren() const { return pomeren_; }

private:
    engine::Vec3 pocetak_;
    bool pomeren_ = false;
};
