#pragma once
// The second rating screen: would the player rate the game in the store? Yes opens the store's
// rating page through the bridge; no, and the back key, close it.
#include "game/ui/MeniEkran.h"

class rate2Ekran : public MeniEkran {
public:
    void update() override;
};
