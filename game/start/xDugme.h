#pragma once
// A button that opens the flying game: a lift of the finger over an object named "xDugme"
// (picked through the main camera) loads the scene "flappy".
#include "engine/core/Component.h"

class xDugme : public engine::Component {
public:
    void update() override;
};
