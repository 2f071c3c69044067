#pragma once
// A pole or the ground: whatever flies into it ends the game.
#include "engine/core/Component.h"

class Impact : public engine::Component {
public:
    PURR_CLONEABLE(Impact)
    void onTriggerEnter(engine::Collider& other) override;
};
