#pragma once
// Tells Cat vs Dog's controller ("Kontrola") that a turn has played out, for whatever the scene
// binds to "Hop" (a message, or a call from an animation's end).
#include "engine/core/Component.h"

class ZavrshioSkok : public engine::Component {
public:
    PURR_CLONEABLE(ZavrshioSkok)
    ZavrshioSkok();
    void Hop();
};
