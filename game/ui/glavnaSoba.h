#pragma once
// On the play room: tells the rest of the game (the needs above all) that the play room is open.
#include "engine/core/Component.h"

class glavnaSoba : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
};
