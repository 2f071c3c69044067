#pragma once
// The jump game's sounds, synthesized once per process: a bounce, a spring's boing and a
// trampoline's bigger one, the propeller's whirr and the rocket's roar (both loops), a fake
// platform cracking, the fall, a pick-up's chime and a monster's squashing.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace scenes::jump {

struct ZvuciSkoka {
    std::shared_ptr<const engine::AudioClip> odskok, feder, trambolina, elisa, raketa, puklo, pad, pokupljeno, gazenje;
};
// Made on first use and shared.
const ZvuciSkoka& zvuciSkoka();

}  // namespace scenes::jump
