/*
 * Holds a sound's interleaved samples, as floats or 16-bit integers, either given at once or made
 * later by a function. A later clip waits until prepare() queues it for the clip maker or
 * waitUntilReady() needs it; both ways end in makeWith(), which runs the function and lets fill()
 * store the result. Setting ready_ is the last step of filling, and the accessors give silence or
 * nothing before it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>

#include "engine/audio/ClipMaker.h"

namespace engine {

namespace {

int16_t toPcm16(float s) {
    // NaN becomes silence first, since clamp would let it through and lround has no defined result
    // for it. 1 maps to 32767, -1 to -32767 and 0.5 to 16384.
    float c = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(c * 32767.0f));
}

constexpr float kFromPcm16 = 1.0f / 32767.0f;

// samples() returns a reference, so its empty answer must be an object that outlives the call.
const std::vector<float>& noSamples() {
    static const std::vector<float> none;
    return none;
}

}  // namespace

// The making of a later clip, shared by the threads that want it. The state only moves forward,
// from Waiting to Making to Done, and the fields below the mutex are read and changed under it.
struct AudioClip::Pending {
    enum class State { Waiting, Making, Done };
    std::mutex mutex;
    std::condition_variable done;
    State state = State::Waiting;
    bool onMaker = false;  // while Making: the clip maker's thread is at it
    Maker make;            // dropped once the clip is filled
};

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100),
      channels_(channels == 2 ? 2 : 1),
      samples_(std::move(samples)) {
    // A trailing partial frame is dropped: 7 stereo samples become 6, which is 3 frames. Here bad
    // arguments are mended, while make() refuses them with null.
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
    frames_ = static_cast<int64_t>(samples_.size() / static_cast<size_t>(channels_));
}

// A negative frame count means the length isn't known yet: frames_ stays 0 until the clip is
// filled.
AudioClip::AudioClip(LaterTag, std::string name, int sampleRate, int channels, Format format, int64_t frames)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), format_(format),
      frames_(std::max<int64_t>(frames, 0)), lengthKnown_(frames >= 0), ready_(false) {}

std::shared_ptr<AudioClip> AudioClip::make(std::string name, int sampleRate, int channels,
                                           std::vector<float> samples) {
    // The channel check comes before the remainder, so a count of 0 never becomes a divisor.
    if (sampleRate <= 0 || (channels != 1 && channels != 2) ||
        samples.size() % static_cast<size_t>(channels) != 0)
        return nullptr;
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::makePcm16(std::string name, int sampleRate, int channels,
                                                std::span<const float> samples) {
    if (sampleRate <= 0 || (channels != 1 && channels != 2) || samples.size() % static_cast<size_t>(channels) != 0)
        return nullptr;
    // Built like a later clip but without a Pending, so prepare() and waitUntilReady() have
    // nothing to do for it.
    auto clip = std::make_shared<AudioClip>(LaterTag{}, std::move(name), sampleRate, channels, Format::Pcm16,
                                            static_cast<int64_t>(samples.size()) / channels);
    clip->pcm_.resize(samples.size());
    std::transform(samples.begin(), samples.end(), clip->pcm_.begin(), toPcm16);
    clip->ready_.store(true, std::memory_order_release);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::makeEmpty(std::string name, int sampleRate, int channels,
                                                int64_t frames) {
    if (frames < 0 || sampleRate <= 0 || (channels != 1 && channels != 2)) return nullptr;
    std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::later(std::string name, int sampleRate, int channels, Maker make, int64_t frames,
                                            Format format) {
    if (sampleRate <= 0 || (channels != 1 && channels != 2) || !make) return nullptr;
    auto clip = std::make_shared<AudioClip>(LaterTag{}, std::move(name), sampleRate, channels, format, frames);
    clip->pending_ = std::make_shared<Pending>();
    clip->pending_->make = std::move(make);
    return clip;
}

// Stores what the maker produced. No clip, an unready one, or one with another rate or channel
// count gives silence of the known length, or 0 frames if the length is unknown. With a known
// length of 1000 frames, 800 made are padded with 200 silent ones and 1200 are cut.
void AudioClip::fill(const AudioClip* made) {
    const bool fits = made && made->ready() && made->sampleRate() == sampleRate_ && made->channels() == channels_;
    int64_t n = fits ? made->frames() : 0;
    if (lengthKnown_) n = frames_;
    const size_t count = static_cast<size_t>(n) * static_cast<size_t>(channels_);
    std::vector<float> got = fits ? made->floats() : std::vector<float>{};
    got.resize(count, 0.0f);  // a known length is kept: cut, or padded with silence
    if (format_ == Format::Pcm16) {
        pcm_.resize(count);
        std::transform(got.begin(), got.end(), pcm_.begin(), toPcm16);
    } else {
        samples_ = std::move(got);
    }
    if (!lengthKnown_) frames_ = n;  // a known length is read meanwhile: left alone
    // The release store comes last, so a thread that sees the flag through an acquiring read also
    // sees the samples and the length.
    ready_.store(true, std::memory_order_release);
}

void AudioClip::prepare(bool urgent) const {
    if (ready() || !pending_) return;
    {
        std::lock_guard lock(pending_->mutex);
        if (pending_->state != Pending::State::Waiting) return;
    }
    // Queued after the lock is let go, and by weak reference, so waiting in the queue doesn't keep
    // the clip alive. A clip queued twice is still claimed only once, in makeIfPending().
    ClipMaker::shared().queue(weak_from_this(), urgent);
}

void AudioClip::makeWith(const Maker& make) const {
    std::shared_ptr<const AudioClip> made;
    try {
        // The function runs without the lock, so other threads can look at the state meanwhile,
        // however long it takes.
        made = make();
    } catch (...) {
        made = nullptr;  // a failed maker leaves the clip silent rather than waiting for ever
    }
    {
        // One thread fills the clip, before anyone may read its samples (see ready()).
        std::lock_guard lock(pending_->mutex);
        // Two threads may have made the same clip (see waitUntilReady()). The first to get here
        // fills it and the other's result is dropped, since readers may already be using the
        // samples.
        if (pending_->state == Pending::State::Done) return;
        const_cast<AudioClip*>(this)->fill(made.get());
        pending_->state = Pending::State::Done;
        // Frees whatever the function had captured.
        pending_->make = nullptr;
    }
    pending_->done.notify_all();
}

// Claims the clip and makes it on the calling thread. True only when this call did the making,
// even if the result was silence; false when it was ready or already claimed.
bool AudioClip::makeIfPending(bool onMaker) const {
    if (ready() || !pending_) return false;
    Maker make;
    {
        std::lock_guard lock(pending_->mutex);
        if (pending_->state != Pending::State::Waiting) return false;
        pending_->state = Pending::State::Making;
        pending_->onMaker = onMaker;
        // A copy is run, because another thread may finish first and clear the shared one.
        make = pending_->make;
    }
    makeWith(make);
    return true;
}

// Returns once the clip is filled. If nobody has started, this thread makes it; if the clip maker
// has, this thread makes it too and the first to finish wins; if any other thread has, this one
// waits. So a maker function may run twice at the same time and must allow for it.
void AudioClip::waitUntilReady() const {
    if (ready() || !pending_) return;
    if (makeIfPending()) return;
    std::unique_lock lock(pending_->mutex);
    if (pending_->state == Pending::State::Making && pending_->onMaker) {
        // Not behind the lowest priority there is: make it here as well.
        Maker make = pending_->make;
        pending_->onMaker = false;  // a third thread waits for this one
        // makeWith() takes the same mutex, which can't be locked twice by one thread.
        lock.unlock();
        makeWith(make);
        return;
    }
    // The condition also covers a clip finished before the wait began, and wake-ups without a
    // cause.
    pending_->done.wait(lock, [&] { return pending_->state == Pending::State::Done; });
}

const std::vector<float>& AudioClip::samples() const {
    return ready() && format_ == Format::Float32 ? samples_ : noSamples();
}

std::span<const int16_t> AudioClip::pcm16() const {
    // A view into the clip's own storage, not a copy, so it must not outlive the clip.
    if (!ready() || format_ != Format::Pcm16) return {};
    return pcm_;
}

std::vector<float> AudioClip::floats() const {
    if (!ready()) return {};
    if (format_ == Format::Float32) return samples_;
    std::vector<float> out(pcm_.size());
    std::transform(pcm_.begin(), pcm_.end(), out.begin(), [](int16_t v) { return float(v) * kFromPcm16; });
    return out;
}

float AudioClip::sample(int64_t frame, int channel) const {
    if (!ready() || frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0.0f;
    // Channels are interleaved: frame 3, channel 1 of a stereo clip is sample 7.
    const size_t i = static_cast<size_t>(frame * channels_ + channel);
    return format_ == Format::Pcm16 ? float(pcm_[i]) * kFromPcm16 : samples_[i];
}

int64_t AudioClip::write(int64_t frameOffset, std::span<const float> interleaved) {
    if (!ready() || frameOffset < 0 || frameOffset >= frames_) return 0;
    // Whole frames only, and no further than the clip's end: 10 stereo samples are 5 frames, but
    // at offset 98 of 100 only 2 are written. The length never grows.
    int64_t count = std::min<int64_t>(static_cast<int64_t>(interleaved.size()) / channels_,
                                      frames_ - frameOffset);
    std::lock_guard guard(mutex_);
    const auto at = static_cast<ptrdiff_t>(frameOffset * channels_);
    if (format_ == Format::Pcm16)
        std::transform(interleaved.begin(), interleaved.begin() + count * channels_, pcm_.begin() + at, toPcm16);
    else
        std::copy_n(interleaved.begin(), count * channels_, samples_.begin() + at);
    return count;
}

int64_t AudioClip::read(int64_t frameOffset, std::span<float> interleaved) const {
    if (!ready() || frameOffset < 0 || frameOffset >= frames_) return 0;
    // The count may be less than asked for; the rest of the caller's buffer is left as it was.
    int64_t count = std::min<int64_t>(static_cast<int64_t>(interleaved.size()) / channels_,
                                      frames_ - frameOffset);
    const auto at = static_cast<ptrdiff_t>(frameOffset * channels_);
    if (format_ == Format::Pcm16)
        std::transform(pcm_.begin() + at, pcm_.begin() + at + count * channels_, interleaved.begin(),
                       [](int16_t v) { return float(v) * kFromPcm16; });
    else
        std::copy_n(samples_.begin() + at, count * channels_, interleaved.begin());
    return count;
}

size_t AudioClip::sampleBytes() const {
    if (!ready()) return 0;
    // The format decides which of the two stores is filled and the other stays empty, so the sum
    // is the size of one: 100 stereo frames take 800 bytes as floats, 400 as 16-bit.
    return samples_.size() * sizeof(float) + pcm_.size() * sizeof(int16_t);
}

}  // namespace engine
