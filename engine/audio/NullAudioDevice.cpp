/*
 * Stands in for real output by feeding the frame time to the mixer's advance() while open; opening
 * it cannot fail.
 */
#include "engine/audio/NullAudioDevice.h"

namespace engine {

NullAudioDevice::NullAudioDevice(std::shared_ptr<Mixer> mixer, int sampleRate)
    : AudioDevice(std::move(mixer)), sampleRate_(sampleRate > 0 ? sampleRate : 48000) {}

bool NullAudioDevice::open(std::string* error) {
    open_ = true;
    if (error) error->clear();
    return true;
}

void NullAudioDevice::update(double dt) {
    if (open_) mixer().advance(dt);
}

}  // namespace engine
