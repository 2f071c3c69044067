#pragma once
// A gift with several looks (its children): each time it shows, one of them, chosen at random.
#include "engine/core/Component.h"

class Pokloni : public engine::Component {
public:
    PURR_CLONEABLE(Pokloni)
    void onEnable() override;
    void start() override;

    // The child shown last (-1 before the first pick or without children).
    int izabrano() const { return izabrano_; }

private:
    void izaberi();
    int izabrano_ = -1;
};
