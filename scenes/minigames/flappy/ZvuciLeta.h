#pragma once
// The flying game's sounds, synthesized once per process: a wing beat for every tap, a bright
// chime for a point, and the crash (a bonk, then a little falling tune for the game over).
#include <memory>

#include "engine/audio/AudioClip.h"

namespace scenes::flappy {

struct ZvuciLeta {
    std::shared_ptr<const engine::AudioClip> klik, bonus, kraj;
};
// Made on first use and shared.
const ZvuciLeta& zvuciLeta();

}  // namespace scenes::flappy
