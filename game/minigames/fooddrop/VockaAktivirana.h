#pragma once
// On every falling item: as the item wakes it starts one of its five fall animations,
// "VockaNaDole0" to "VockaNaDole4", chosen at random.
#include "engine/core/Component.h"

class VockaAktivirana : public engine::Component {
public:
    PURR_CLONEABLE(VockaAktivirana)
    static constexpr int kPadova = 5;
    void onEnable() override;
};
