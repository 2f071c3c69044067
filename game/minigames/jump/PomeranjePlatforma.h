#pragma once
// A platform the player can drag with a finger until the cat first lands on it: it pays 100
// then, stays where it is, and its holder puts the next one of the chain up ahead.
#include "engine/core/Component.h"

class PomeranjePlatforma : public engine::Component {
public:
    PURR_CLONEABLE(PomeranjePlatforma)
    static constexpr const char* kVuce = "PlatformaDetePomeranje";     // can be dragged, pays 100
    static constexpr const char* kStoji = "PlatformaDetePomeranje2";   // only bounces
    engine::Ref<engine::GameObject> Strelice;  // its arrow hint
    int index = 0;                             // its place in the holder
    bool PrviPut = true;

    PomeranjePlatforma();
    void onEnable() override;
    void onDisable() override;
    void SkocioNaMene();
    void UgasiStrelice();
    void remapReferences(const engine::CloneMap& m) override { Strelice = m.map(Strelice.get()); }
};
