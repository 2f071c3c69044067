#pragma once
// A short explanation over the board (how to take a ball out again); any release of the pointer
// closes it.
#include "engine/core/Component.h"
#include "game/minigames/mastermind/OtvorenOvogKadra.h"

class ObjashnjenjeMaster : public engine::Component {
public:
    void onEnable() override { otvoren_.otvoren(time()); }
    void update() override;

private:
    OtvorenOvogKadra otvoren_;
};
