#pragma once
// A clip of sound: a name, a sample rate, one or two channels and interleaved float samples.
// Clips are shared by the sources that play them (std::shared_ptr). A clip keeps the length it was
// made with; the microphone makes an empty clip of fixed length and writes into it while recording.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Invalid arguments are corrected rather than thrown: channels become 1 or 2, a rate below 1
    // becomes 44100, and a trailing partial frame is dropped. Use make() to be told instead.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Null when the rate is not positive, channels are not 1 or 2, or the samples are not whole frames.
    static std::shared_ptr<AudioClip> make(std::string name, int sampleRate, int channels,
                                           std::vector<float> samples);
    // A silent clip of `frames` frames to be written into (null for a negative length or bad format).
    static std::shared_ptr<AudioClip> makeEmpty(std::string name, int sampleRate, int channels,
                                                int64_t frames);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Length in sample frames (one frame holds a sample of every channel).
    int64_t frames() const { return frames_; }
    double lengthSeconds() const { return static_cast<double>(frames_) / sampleRate_; }

    // The interleaved samples, for readers on the thread that writes the clip (the game thread).
    const std::vector<float>& samples() const { return samples_; }
    float sample(int64_t frame, int channel) const;

    // Copies interleaved frames in at `frameOffset`; what would run past the end is cut off.
    // Returns the number of frames written (0 for an offset outside the clip).
    int64_t write(int64_t frameOffset, std::span<const float> interleaved);
    // Copies interleaved frames out from `frameOffset`; returns the number of frames read.
    int64_t read(int64_t frameOffset, std::span<float> interleaved) const;

    // Held by a reader on another thread (the audio thread) while it reads the samples, so a
    // clip that is being recorded into can be played at the same time without a data race.
    std::unique_lock<std::mutex> lockForReading() const { return std::unique_lock(mutex_); }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    int64_t frames_;
    std::vector<float> samples_;
    mutable std::mutex mutex_;
};

}  // namespace engine
