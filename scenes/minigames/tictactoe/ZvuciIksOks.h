#pragma once
// The tic-tac-toe sounds, synthesized once per process: a mark put down (a soft wooden tap),
// a button's click, a cheerful run for the player's win and a drooping one for the bot's, and
// a chime for each level button (higher for harder levels).
#include <memory>

#include "engine/audio/AudioClip.h"

namespace scenes::iksoks {

struct ZvuciIksOks {
    std::shared_ptr<const engine::AudioClip> potez, dugme, pobeda, poraz, lako, srednje, tesko;
};
// Made on first use and shared.
const ZvuciIksOks& zvuciIksOks();

}  // namespace scenes::iksoks
