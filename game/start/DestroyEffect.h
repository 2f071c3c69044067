#pragma once
// A short effect that removes itself a quarter of a second after it starts. While one is
// showing, `emituj` is clear: the spikes game leaves its trail only while it is set.
#include "engine/core/Component.h"

class DestroyEffect : public engine::Component {
public:
    PURR_CLONEABLE(DestroyEffect)
    static inline bool emituj = true;
    static void resetStatics() { emituj = true; }

    void onEnable() override { emituj = false; }
    void onDisable() override { emituj = true; }
    void start() override;
};
