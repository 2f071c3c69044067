#pragma once
// The code-breaking game's sounds, synthesized once per process, by the sound numbers of its
// player "ZvuciMaster": 1 a button's click, 2 a ball clicking into its hole (or out of it),
// 3 a line checked, 4 the code cracked, 5 the lines used up. Number 0 is not sent; it holds
// the click so the player's list has no gap.
#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace scenes::mastermind {

using ZvuciMastera = std::array<std::shared_ptr<const engine::AudioClip>, 6>;
const ZvuciMastera& zvuciMastera();

}  // namespace scenes::mastermind
