#pragma once
// A switch platform: it slides to the slot the shared switch state names (in reverse order
// when `Kontra` is set), and passes a landing on to its holder, which steps the state.
#include <array>

#include "engine/core/Component.h"

class PrekidacPlatforma : public engine::Component {
public:
    PURR_CLONEABLE(PrekidacPlatforma)
    static constexpr float kKorak = 0.2f;  // units a frame
    std::array<float, 3> Pozicije{-2, 0, 2};
    bool Kontra = false;

    PrekidacPlatforma();
    void update() override;
    void PromeniStanje();
    // The x it slides to now.
    float cilj() const;
};
