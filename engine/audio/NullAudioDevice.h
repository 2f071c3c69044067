#pragma once
// The headless output: nothing is heard, but update(dt) advances the mixer by dt, so a sound's
// is-playing state ends when its clip would have ended.
#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(std::shared_ptr<Mixer> mixer = nullptr, int sampleRate = 48000);

    bool open(std::string* error = nullptr) override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int sampleRate() const override { return sampleRate_; }
    int channels() const override { return 2; }
    // Advances the mixer while open; a closed device leaves the voices where they are.
    void update(double dt) override;

private:
    int sampleRate_;
    bool open_ = false;
};

}  // namespace engine
