#pragma once
// The first rating screen: how does the player like the game? A happy face goes on to the
// second screen (a store rating); the sad and so-so faces only close it.
#include "game/ui/MeniEkran.h"

class rateEkran : public MeniEkran {
public:
    engine::Ref<engine::GameObject> EkranRate2;

    void onEnable() override;
    void update() override;
};
