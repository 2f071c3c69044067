#pragma once
// An audio output: it opens, pulls sound from its mixer at its own rate, and closes. The mixer is
// shared so that a program can fall back from one device to another without losing its voices.
#include <memory>
#include <string>

#include "engine/audio/Mixer.h"

namespace engine {

class AudioDevice {
public:
    // A null mixer makes the device create its own.
    explicit AudioDevice(std::shared_ptr<Mixer> mixer)
        : mixer_(mixer ? std::move(mixer) : std::make_shared<Mixer>()) {}
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // False with `error` set when the device cannot be opened; opening an open device is a no-op.
    virtual bool open(std::string* error = nullptr) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The output rate and channel count (valid once open).
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // Called once a frame on the game thread with the real (unscaled) frame time: audio plays in
    // real time, also while the game's time scale is 0. Devices that output sound do nothing here.
    virtual void update(double dt) = 0;

    Mixer& mixer() { return *mixer_; }
    const Mixer& mixer() const { return *mixer_; }
    const std::shared_ptr<Mixer>& sharedMixer() const { return mixer_; }

private:
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace engine
