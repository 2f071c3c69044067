#pragma once
// The share and contact screen: like us, follow us, share, write to us and rate us, each a
// request to the bridge; its close button and the back key go back to the room.
#include "game/ui/MeniEkran.h"

class shareContacrtEkran : public MeniEkran {
public:
    void update() override;
};
