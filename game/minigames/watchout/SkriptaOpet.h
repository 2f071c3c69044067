#pragma once
// A turn's end line in Cat vs Dog: a runner that reaches it has run past the other one, and the
// controller ("Kontrola") hears "KrajJedne".
#include "engine/core/Component.h"

class SkriptaOpet : public engine::Component {
public:
    PURR_CLONEABLE(SkriptaOpet)
    void onTriggerEnter(engine::Collider& other) override;
};
