#pragma once
// A picture that switches itself off once it leaves the view (for one-off pieces of the scene).
#include "engine/core/Component.h"

class Platt : public engine::Component {
public:
    PURR_CLONEABLE(Platt)
    void onBecameInvisible() override;
};
