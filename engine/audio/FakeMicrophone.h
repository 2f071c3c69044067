#pragma once
// A microphone for tests and headless runs: it "hears" a supplied clip or a generator and
// records it in step with the time passed to update(), exactly as a real device would fill its
// clip. Devices and their frequency ranges are given at construction.
#include <functional>
#include <map>

#include "engine/audio/Microphone.h"

namespace engine {

class FakeMicrophone : public Microphone {
public:
    struct Device {
        std::string name;
        int minFrequency = 0;  // 0 and 0: any rate
        int maxFrequency = 0;
    };

    explicit FakeMicrophone(std::vector<Device> devices = {{"Fake Microphone", 0, 0}});

    // What the microphone hears: a clip played from the start of each recording (silence after
    // its end), resampled to the recording rate and mixed down to mono ...
    void setSource(std::shared_ptr<const AudioClip> clip);
    // ... or a function of the seconds since the recording started. Either replaces the other.
    void setGenerator(std::function<float(double seconds)> generator);
    // A stalled device stays open but delivers nothing, like a microphone whose sound stopped.
    void setStalled(bool stalled) { stalled_ = stalled; }

    std::vector<std::string> devices() override;
    bool frequencyCaps(const std::string& device, int& minFrequency, int& maxFrequency) override;
    std::shared_ptr<AudioClip> start(const std::string& device, bool loop, int lengthSeconds,
                                     int frequency, std::string* error = nullptr) override;
    bool isRecording(const std::string& device) const override;
    int64_t position(const std::string& device) const override;
    void end(const std::string& device) override;
    void update(double dt) override;

private:
    struct Recording {
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        bool active = false;
        int64_t written = 0;    // frames heard since the start
        int64_t position = 0;   // where the next frame goes in the clip
        double elapsed = 0.0;   // seconds recorded
    };

    const Device* findDevice(const std::string& name) const;
    float heard(double seconds) const;

    std::vector<Device> devices_;
    std::shared_ptr<const AudioClip> source_;
    std::function<float(double)> generator_;
    std::map<std::string, Recording> recordings_;
    bool stalled_ = false;
};

}  // namespace engine
