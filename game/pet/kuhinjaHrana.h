#pragma once
// The refill of one kitchen plate. Enabling it fills the plate when it is empty and no shared
// refill countdown runs: a second later a drawn food appears with a pop, and it disables itself.
#include "engine/core/Component.h"

class kuhinjaHrana : public engine::Component {
public:
    engine::Ref<engine::GameObject> efekat;  // scene-wired, may be unset: a sparkle on the new food

    void onEnable() override;

    // The food that will appear (tests); -1 when no refill is under way.
    int izabrana() const { return izabrana_; }

private:
    engine::Routine pojavi(int indeks);
    int izabrana_ = -1;
};
