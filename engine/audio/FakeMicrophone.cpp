/*
 * Records by computing what would have been heard: start() stores a recording under the device's
 * name, and update() works out how many frames are due, asks heard() for them and writes them into
 * the clip the caller already holds. The other calls look that entry up through findDevice(), so
 * devices record side by side under their own names while sharing one source or generator. An
 * ended recording stays in the map until the next start() replaces it.
 */
#include "engine/audio/FakeMicrophone.h"

#include <cmath>

namespace engine {

FakeMicrophone::FakeMicrophone(std::vector<Device> devices) : devices_(std::move(devices)) {}

void FakeMicrophone::setSource(std::shared_ptr<const AudioClip> clip) {
    source_ = std::move(clip);
    // heard() asks the generator first, so it has to be cleared for the clip to be heard.
    generator_ = nullptr;
}

void FakeMicrophone::setGenerator(std::function<float(double)> generator) {
    generator_ = std::move(generator);
    source_ = nullptr;
}

std::vector<std::string> FakeMicrophone::devices() {
    std::vector<std::string> names;
    for (const auto& d : devices_) names.push_back(d.name);
    return names;
}

const FakeMicrophone::Device* FakeMicrophone::findDevice(const std::string& name) const {
    if (name.empty()) return devices_.empty() ? nullptr : &devices_.front();
    for (const auto& d : devices_)
        if (d.name == name) return &d;
    return nullptr;
}

bool FakeMicrophone::frequencyCaps(const std::string& device, int& minFrequency, int& maxFrequency) {
    const Device* d = findDevice(device);
    minFrequency = d ? d->minFrequency : 0;
    maxFrequency = d ? d->maxFrequency : 0;
    return d != nullptr;
}

std::shared_ptr<AudioClip> FakeMicrophone::start(const std::string& device, bool loop, int lengthSeconds,
                                                 int frequency, std::string* error) {
    const Device* d = findDevice(device);
    if (!d) {
        if (error) *error = "no microphone named \"" + device + "\"";
        return nullptr;
    }
    if (!checkStart(lengthSeconds, frequency, d->minFrequency, d->maxFrequency, error)) return nullptr;
    Recording rec;
    // The product is taken in 64 bits: 3600 s at 768000 Hz is 2764800000 frames, more than a
    // 32-bit int holds.
    rec.clip = AudioClip::makeEmpty("Microphone", frequency, 1, static_cast<int64_t>(lengthSeconds) * frequency);
    rec.loop = loop;
    rec.active = true;
    // Keyed by the resolved name, so an empty name and the first device's own name reach the same
    // recording.
    recordings_[d->name] = rec;
    if (error) error->clear();
    return rec.clip;
}

bool FakeMicrophone::isRecording(const std::string& device) const {
    const Device* d = findDevice(device);
    if (!d) return false;
    auto it = recordings_.find(d->name);
    return it != recordings_.end() && it->second.active;
}

int64_t FakeMicrophone::position(const std::string& device) const {
    const Device* d = findDevice(device);
    if (!d) return 0;
    auto it = recordings_.find(d->name);
    return it == recordings_.end() ? 0 : it->second.position;
}

void FakeMicrophone::end(const std::string& device) {
    const Device* d = findDevice(device);
    if (!d) return;
    auto it = recordings_.find(d->name);
    if (it != recordings_.end()) it->second.active = false;
}

float FakeMicrophone::heard(double seconds) const {
    if (generator_) return generator_(seconds);
    if (!source_ || source_->frames() == 0) return 0.0f;
    double pos = seconds * source_->sampleRate();
    auto idx = static_cast<int64_t>(pos);
    // Past its end the source is silent, even when the recording itself loops.
    if (idx >= source_->frames()) return 0.0f;
    float frac = static_cast<float>(pos - static_cast<double>(idx));
    float value = 0.0f;
    for (int c = 0; c < source_->channels(); ++c) {
        float a = source_->sample(idx, c);
        float b = source_->sample(idx + 1, c);
        value += a + (b - a) * frac;
    }
    return value / static_cast<float>(source_->channels());
}

void FakeMicrophone::update(double dt) {
    // Written this way to turn away NaN too. Stalled time is not added to elapsed, so recording
    // picks up where it left off.
    if (!(dt > 0.0) || stalled_) return;
    std::vector<float> block;
    for (auto& [name, rec] : recordings_) {
        if (!rec.active) continue;
        const int rate = rec.clip->sampleRate();
        const int64_t frames = rec.clip->frames();
        rec.elapsed += dt;
        // Whole frames due by now, counted from the start so frame times never drift.
        int64_t due = static_cast<int64_t>(std::floor(rec.elapsed * rate + 1e-9)) - rec.written;
        // A loop is needed because a block can cross the clip's end: with 100 frames left and 800
        // due, a looping recording writes 100, wraps, then writes 700 from the start. `written`
        // keeps counting through the wrap, so the source is not restarted.
        while (due > 0 && rec.active) {
            int64_t count = std::min(due, frames - rec.position);
            block.resize(static_cast<size_t>(count));
            for (int64_t i = 0; i < count; ++i)
                block[static_cast<size_t>(i)] = heard(static_cast<double>(rec.written + i) / rate);
            rec.clip->write(rec.position, block);
            rec.written += count;
            rec.position += count;
            due -= count;
            if (rec.position >= frames) {
                if (rec.loop) rec.position = 0;
                else rec.active = false;  // a full clip ends the recording
            }
        }
    }
}

}  // namespace engine
