#pragma once
// The credits: who made the game, and the privacy page; its close button and the back key go
// back to the settings.
#include "game/ui/MeniEkran.h"

class creditsEkran : public MeniEkran {
public:
    void update() override;
};
