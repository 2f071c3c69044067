#pragma once
// An older microphone screen of the start scene with a single OK button ("OKDugme", picked
// through the main camera), which starts the loading of the house. The fake loader hides it
// when loading begins.
#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

class mikrofonEkran : public engine::Component {
public:
    engine::Ref<engine::GameObject> loader;

    void update() override;

private:
    DodirEkrana dodir_;
};
