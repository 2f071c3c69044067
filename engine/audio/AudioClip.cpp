#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100),
      channels_(channels == 2 ? 2 : 1),
      samples_(std::move(samples)) {
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
    frames_ = static_cast<int64_t>(samples_.size() / static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::make(std::string name, int sampleRate, int channels,
                                           std::vector<float> samples) {
    if (sampleRate <= 0 || (channels != 1 && channels != 2) ||
        samples.size() % static_cast<size_t>(channels) != 0)
        return nullptr;
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::makeEmpty(std::string name, int sampleRate, int channels,
                                                int64_t frames) {
    if (frames < 0 || sampleRate <= 0 || (channels != 1 && channels != 2)) return nullptr;
    std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

float AudioClip::sample(int64_t frame, int channel) const {
    if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0.0f;
    return samples_[static_cast<size_t>(frame * channels_ + channel)];
}

int64_t AudioClip::write(int64_t frameOffset, std::span<const float> interleaved) {
    if (frameOffset < 0 || frameOffset >= frames_) return 0;
    int64_t count = std::min<int64_t>(static_cast<int64_t>(interleaved.size()) / channels_,
                                      frames_ - frameOffset);
    std::lock_guard guard(mutex_);
    std::copy_n(interleaved.begin(), count * channels_,
                samples_.begin() + static_cast<ptrdiff_t>(frameOffset * channels_));
    return count;
}

int64_t AudioClip::read(int64_t frameOffset, std::span<float> interleaved) const {
    if (frameOffset < 0 || frameOffset >= frames_) return 0;
    int64_t count = std::min<int64_t>(static_cast<int64_t>(interleaved.size()) / channels_,
                                      frames_ - frameOffset);
    std::copy_n(samples_.begin() + static_cast<ptrdiff_t>(frameOffset * channels_), count * channels_,
                interleaved.begin());
    return count;
}

}  // namespace engine
