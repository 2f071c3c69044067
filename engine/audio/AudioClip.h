#pragma once
// A clip of sound: a name, a sample rate, one or two channels and interleaved samples, held as
// 32-bit floats or, for finished sounds that are only ever played, as 16-bit PCM (what a sound
// card plays: half the memory, nothing a listener could hear). Clips are shared by the sources
// that play them (std::shared_ptr). A clip keeps the length it was made with; the microphone
// makes an empty clip of fixed length and writes into it while recording.
//
// A clip can also be made later: later() gives a clip at once whose samples a function makes
// when they are first needed, on the clip maker's thread (see ClipMaker) or on the first thread
// that waits for them. Until then it is not ready(): it has no samples, and its length is 0
// unless it was given up front. Sources that are asked to play it start it when it is ready
// (see AudioSource).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    enum class Format { Float32, Pcm16 };
    // What makes a later clip's samples: a finished clip of the same rate and channels.
    using Maker = std::function<std::shared_ptr<const AudioClip>()>;

    // Invalid arguments are corrected rather than thrown: channels become 1 or 2, a rate below 1
    // becomes 44100, and a trailing partial frame is dropped. Use make() to be told instead.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Null when the rate is not positive, channels are not 1 or 2, or the samples are not whole frames.
    static std::shared_ptr<AudioClip> make(std::string name, int sampleRate, int channels,
                                           std::vector<float> samples);
    // The same, held as 16-bit PCM (samples clamped to [-1, 1]).
    static std::shared_ptr<AudioClip> makePcm16(std::string name, int sampleRate, int channels,
                                                std::span<const float> samples);
    // A silent clip of `frames` frames to be written into (null for a negative length or bad format).
    static std::shared_ptr<AudioClip> makeEmpty(std::string name, int sampleRate, int channels,
                                                int64_t frames);
    // A clip whose samples `make` makes later, held in `format`. With `frames` >= 0 its length is
    // known at once (what `make` makes is cut or padded with silence to it). A maker that fails
    // (throws, or returns null or a clip of another rate or channel count) leaves it ready and
    // silent: never someone else's sound. Null for a bad rate, channel count or maker.
    static std::shared_ptr<AudioClip> later(std::string name, int sampleRate, int channels, Maker make,
                                            int64_t frames = -1, Format format = Format::Pcm16);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    Format format() const { return format_; }
    // Length in sample frames (one frame holds a sample of every channel).
    int64_t frames() const { return lengthKnown_ || ready() ? frames_ : 0; }
    double lengthSeconds() const { return static_cast<double>(frames()) / sampleRate_; }

    // False while a later clip's samples are still to be made.
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // A later clip: queue its making on the clip maker's thread (at the front when `urgent`).
    // Nothing for a clip that is ready or already being made.
    void prepare(bool urgent = false) const;
    // A later clip: make it now on this thread, unless another thread is at it, then wait until
    // it is ready. Returns at once for a ready clip. The clip maker's thread is never waited
    // for (it runs only on time nobody else wants): if it is at the clip, this thread makes
    // the clip too, and the first one done fills it (the same sound either way).
    void waitUntilReady() const;
    // Makes a later clip here if nobody has started it; `onMaker`: on the clip maker's thread
    // (which calls this). Returns whether this call made it.
    bool makeIfPending(bool onMaker = false) const;

    // The float samples, interleaved, for readers on the thread that writes the clip (the game
    // thread). Empty for a clip held as 16-bit or not ready yet: read() and sample() serve both.
    const std::vector<float>& samples() const;
    // The 16-bit samples, interleaved (empty for a float clip or one not ready yet).
    std::span<const int16_t> pcm16() const;
    // Every sample as a float, interleaved, whatever the clip holds (a copy).
    std::vector<float> floats() const;
    float sample(int64_t frame, int channel) const;

    // Copies interleaved frames in at `frameOffset`; what would run past the end is cut off.
    // Returns the number of frames written (0 for an offset outside the clip or a clip not ready).
    int64_t write(int64_t frameOffset, std::span<const float> interleaved);
    // Copies interleaved frames out from `frameOffset`; returns the number of frames read.
    int64_t read(int64_t frameOffset, std::span<float> interleaved) const;

    // Held by a reader on another thread (the audio thread) while it reads the samples, so a
    // clip that is being recorded into can be played at the same time without a data race.
    std::unique_lock<std::mutex> lockForReading() const { return std::unique_lock(mutex_); }

    // Bytes the samples take (what a clip costs in memory).
    size_t sampleBytes() const;

    // For make helpers only (std::make_shared needs a public constructor).
    struct LaterTag {};
    AudioClip(LaterTag, std::string name, int sampleRate, int channels, Format format, int64_t frames);

private:
    struct Pending;
    void fill(const AudioClip* made);
    // Runs `make` and fills the clip with what it makes, unless another thread got there first.
    void makeWith(const Maker& make) const;

    std::string name_;
    int sampleRate_;
    int channels_;
    Format format_ = Format::Float32;
    int64_t frames_;
    bool lengthKnown_ = true;
    std::vector<float> samples_;
    std::vector<int16_t> pcm_;
    std::atomic<bool> ready_{true};
    std::shared_ptr<Pending> pending_;  // a later clip's maker and who is at it
    mutable std::mutex mutex_;
};

}  // namespace engine
