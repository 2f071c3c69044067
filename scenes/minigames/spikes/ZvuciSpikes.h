#pragma once
// Cat vs Spikes' sounds, synthesized once per process: a wing flap for a tap, a springy bonk at
// a wall, a sweet's chime, the thud of hitting a spike, the ceiling or the floor, and the sad
// little tune of game over.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace scenes::spikes {

struct ZvuciSpikes {
    std::shared_ptr<const engine::AudioClip> tap, zid, bombona, udarac, kraj;
};
// Made on first use and shared.
const ZvuciSpikes& zvuciSpikes();

}  // namespace scenes::spikes
