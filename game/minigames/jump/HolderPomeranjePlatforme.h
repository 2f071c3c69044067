#pragma once
// The chain of draggable platforms: placing one starts a chain 15 units tall; each first
// landing puts the next platform up ahead, near the top of the screen at the left, until the
// chain reaches its height. The first chain ever also shows the "drag this platform" hint.
#include <vector>

#include "engine/core/Component.h"

class HolderPomeranjePlatforme : public engine::Component {
public:
    PURR_CLONEABLE(HolderPomeranjePlatforme)
    engine::Ref<engine::GameObject> TapMove;  // the hint
    std::vector<engine::Ref<engine::GameObject>> Deca;
    float visina = 0;          // the chain goes on up to here
    float TrenutnaVisina = 0;  // the height of the last platform it put up

    HolderPomeranjePlatforme();
    void start() override;
    void NamestiNaPoziciji(float x, float y, float z);
    void SkocioNa(int i);
};
