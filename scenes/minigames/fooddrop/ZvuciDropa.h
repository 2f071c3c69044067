#pragma once
// The food-drop game's sounds, synthesized once per process: the countdown (three beeps and a
// higher "go"), a bite, a soft plop on the grass for a miss, a "yuck" for a rotten bite, a
// squelch for rotten food landing, and the game-over tune.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace scenes::fooddrop {

struct ZvuciDropa {
    std::shared_ptr<const engine::AudioClip> odbrojavanje, pojeo, promasaj, fuj, pljas, kraj;
};
// Made on first use and shared.
const ZvuciDropa& zvuciDropa();

}  // namespace scenes::fooddrop
