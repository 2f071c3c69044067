#pragma once
// The start scene's start-up routine: marks the first run, writes the first-run values and
// counts launches. Called by the bridge when it is created, not by the engine.
#include "engine/core/Component.h"

namespace engine { class Preferences; }

class prvaScena : public engine::Component {
public:
    void PodesiNaPocetku();

private:
    void podesi(engine::Preferences& p);
};
