#pragma once
// Keeps the record button shown exactly while the main game view is shown and the
// mini-games view is not.
#include "engine/core/Component.h"

class ShowMicrophone : public engine::Component {
public:
    engine::Ref<engine::GameObject> microphone, gameView, miniGame;  // scene-wired

    void fixedUpdate() override;
};
