#pragma once
// The engine's sound: the output device with its mixer, and the microphone.
// Headless runs use a null device that still moves playback along with game frames, so
// tests can ask what is playing.
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"

namespace engine {

// The engine's audio service (Engine::audio()), moved along once a frame.
class AudioSystem : public Service {
public:
    // A null output device and a microphone that records silence... until a test or the
    // program gives it something to hear.
    AudioSystem();
    AudioSystem(std::unique_ptr<AudioDevice> device, std::unique_ptr<Microphone> mic);
    ~AudioSystem();

    Mixer& mixer() { return device_->mixer(); }
    AudioDevice& device() { return *device_; }
    Microphone& microphone() { return *mic_; }
    // The master volume of all game sound (0 mutes everything, as during a video ad).
    void setMasterVolume(float v) { mixer().setMasterVolume(v); }
    float masterVolume() { return mixer().masterVolume(); }

    // Once a frame, with real (unscaled) frame time: sound does not slow down with the time scale.
    void update(double dt);
    void frameEnd(float dt) override { update(dt); }

private:
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<Microphone> mic_;
};

}  // namespace engine
