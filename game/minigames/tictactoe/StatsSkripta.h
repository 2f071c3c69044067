#pragma once
// The statistics screen's buttons: close (and the back key) back to the game, and the two
// resets, which the display on "Start" carries out. Shown, it asks "Start" for the numbers.
#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

class StatsSkripta : public engine::Component {
public:
    void onEnable() override;
    void update() override;

private:
    DodirEkrana dodir_;
};
