#pragma once
// The songs room's screen: while it shows, the pet controller knows the songs room is open
// (the back key then leaves it).
#include "engine/core/Component.h"

class musicEkran : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
};
