#pragma once
// The death line "KrajIgre" under the jump camera: it keeps six units below the camera while
// the cat is alive, so a cat that falls that far touches it and the game ends.
#include "engine/core/Component.h"

class PratiKameruEnd : public engine::Component {
public:
    PURR_CLONEABLE(PratiKameruEnd)
    static constexpr float kIspod = 6;
    engine::Ref<engine::GameObject> Kamera;
    void update() override;
};
