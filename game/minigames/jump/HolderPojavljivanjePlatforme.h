#pragma once
// An appearing set: only one of its platforms shows at a time, and each landing moves it on to
// the next (after the last comes the first). Placing puts the next platform of the set at a
// spot and shows it only for item code 5.
#include <vector>

#include "engine/core/Component.h"

class HolderPojavljivanjePlatforme : public engine::Component {
public:
    PURR_CLONEABLE(HolderPojavljivanjePlatforme)
    std::vector<engine::Ref<engine::GameObject>> Deca;
    int PomDeca = 0;  // the next child to place

    HolderPojavljivanjePlatforme();
    void start() override;
    void NamestiNaPoziciji(float x, float y, float z, int pomoc);
    void SkocioNa(int i);
};
