#pragma once
// The engine's sound: the output device with its mixer, and the microphone.
// Headless runs use a null device that still moves playback along with game frames, so
// tests can ask what is playing.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {

class AudioSource;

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
    // Another output (opened here if it is not yet): made with device().sharedMixer(), every
    // sound playing goes on through it. A null device keeps the one there is.
    void setDevice(std::unique_ptr<AudioDevice> device);
    Microphone& microphone() { return *mic_; }
    // The master volume of all game sound (0 mutes everything, as during a video ad).
    void setMasterVolume(float v) { mixer().setMasterVolume(v); }
    float masterVolume() { return mixer().masterVolume(); }

    // A play whose clip is not ready yet (see AudioClip::later): headless runs on their own
    // clock wait for the clip (nobody hears the frame take longer, and every run plays the
    // same); a run in real time never holds up a frame for a sound, and starts it once it is
    // ready, or skips a one-shot that is later than this many seconds.
    static constexpr double kLateLimit = 1.0;
    bool waitsForClips() const { return waitForClips_; }
    void setWaitForClips(bool wait) { waitForClips_ = wait; }
    // `source` has plays waiting: each frame they start if their clip is ready.
    void wait(AudioSource& source);

    // Once a frame, with real (unscaled) frame time: sound does not slow down with the time scale.
    void update(double dt);
    void frameEnd(float dt) override { update(dt); }

private:
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<Microphone> mic_;
    bool waitForClips_ = true;
    std::vector<Ref<AudioSource>> waiting_;
};

}  // namespace engine
