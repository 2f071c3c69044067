#pragma once
// The kitchen room: while it is open the plates stand in front of the cat and the pet
// controller knows the kitchen is open (the food need rises only here, after a meal).
#include <vector>

#include "engine/core/Component.h"

class kuhinja : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> slotovi;  // scene-wired: the plate objects

    void onEnable() override;
    void onDisable() override;
};
