#pragma once
// The desktop microphone through SDL's capture devices. Sound is captured on SDL's thread into
// SDL's queue; update() (on the game thread, once a frame) takes it out, mixes it to mono,
// resamples it to the rate the recording asked for and writes it into the recording's clip.
// Any rate can be asked for, so frequencyCaps() reports 0 and 0. The permission to record is
// the desktop setting of the Microphone base. Devices are closed off the game thread (see
// DeviceCloser), so a microphone that stops delivering sound never stops the frame.
#include <map>

#include "engine/audio/Microphone.h"
#include "engine/backend/sdl/DeviceCloser.h"

namespace engine {

class SdlMicrophone : public Microphone {
public:
    SdlMicrophone();
    ~SdlMicrophone() override;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    std::vector<std::string> devices() override;
    bool frequencyCaps(const std::string& device, int& minFrequency, int& maxFrequency) override;
    std::shared_ptr<AudioClip> start(const std::string& device, bool loop, int lengthSeconds,
                                     int frequency, std::string* error = nullptr) override;
    bool isRecording(const std::string& device) const override;
    int64_t position(const std::string& device) const override;
    void end(const std::string& device) override;
    void update(double dt) override;

    // The rate devices are opened at: 0 (the default) takes the device's own rate where SDL
    // knows it, else the recording's rate. Captured sound is resampled to the recording's rate.
    void setCaptureRate(int hz) { captureRate_ = hz > 0 ? hz : 0; }

private:
    struct Recording {
        uint32_t sdlDevice = 0;
        int captureRate = 0;
        int captureChannels = 1;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        bool active = false;
        int64_t position = 0;
        // Resampler state: the read position between the last two captured samples.
        double phase = 0.0;
        float previous = 0.0f;
    };

    bool ensureAudio();
    std::string resolve(const std::string& device);
    // The recording of a device; an empty name means the device that "" started.
    Recording* find(const std::string& device);
    const Recording* find(const std::string& device) const;
    void pump(Recording& rec);
    void closeDevice(Recording& rec);

    DeviceCloser closer_;
    bool audioStarted_ = false;
    int captureRate_ = 0;
    std::string defaultDevice_;
    std::map<std::string, Recording> recordings_;
};

}  // namespace engine
