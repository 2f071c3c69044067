#pragma once
// Cat vs Dog's sounds, synthesized once per process: the hop of a jump, the chime of a point, the
// bonk and yelp of the hit, and the little falling tune of the game over.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace scenes::watchout {

struct ZvuciWatchOut {
    std::shared_ptr<const engine::AudioClip> skok, poen, udarac, krajIgre;
};
// Made on first use and shared.
const ZvuciWatchOut& zvuciWatchOut();

}  // namespace scenes::watchout
