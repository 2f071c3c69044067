#pragma once
// Sound out through SDL: a float32 stereo device whose callback pulls every buffer from the
// mixer on SDL's audio thread (the mixer locks itself; see Mixer.h). SDL stays out of this
// header so that code using the device needs no SDL include path.
#include <cstdint>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    struct Settings {
        int sampleRate = 48000;
        int bufferFrames = 1024;  // about 21 ms at 48 kHz
        std::string deviceName;   // empty: the system's default output
    };

    explicit SdlAudioDevice(std::shared_ptr<Mixer> mixer = nullptr);
    SdlAudioDevice(std::shared_ptr<Mixer> mixer, Settings settings);
    ~SdlAudioDevice() override;

    // Initialises SDL's audio subsystem (counted, so other SDL users are not disturbed),
    // opens the device and starts it. The rate may differ from the asked one: sampleRate()
    // tells what the device plays at.
    bool open(std::string* error = nullptr) override;
    void close() override;
    bool isOpen() const override { return device_ != 0; }
    int sampleRate() const override { return rate_; }
    int channels() const override { return 2; }
    int bufferFrames() const { return bufferFrames_; }
    // SDL's callback advances the voices itself.
    void update(double) override {}

private:
    static void callback(void* self, uint8_t* stream, int bytes);

    Settings settings_;
    uint32_t device_ = 0;
    int rate_ = 0;
    int bufferFrames_ = 0;
};

}  // namespace engine
