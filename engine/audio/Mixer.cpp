/*
 * Keeps a list of voices and turns them into output samples. play() appends a voice and hands back
 * its id; after that either mix(), which renders and moves each unpaused voice, or advance(),
 * which only moves it, carries the voice to its end and removes it. mixVoice() picks the sample
 * type and mixSamples() does the resampling. Calls by id search the list under the mutex, and an
 * id whose voice has ended is simply not found, so a late setter does nothing.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Positions this close to the end count as the end, so sums of frame times that should reach a
// clip's length exactly are not left a rounding error short of it.
constexpr double kEndTolerance = 1e-6;

float clampPitch(float pitch) {
    // std::clamp would hand NaN back, and it would then spread into the play position.
    if (std::isnan(pitch)) return 1.0f;
    return std::clamp(pitch, Mixer::kMinPitch, Mixer::kMaxPitch);
}
float clampVolume(float volume) {
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

Mixer::Mixer() { voices_.reserve(64); }

VoiceId Mixer::play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
    if (!clip || !clip->ready() || clip->frames() == 0) return 0;
    Voice voice;
    voice.clip = std::move(clip);
    voice.volume = clampVolume(volume);
    voice.pitch = clampPitch(pitch);
    voice.loop = loop;
    std::lock_guard guard(mutex_);
    voice.id = nextId_++;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

VoiceId Mixer::playOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    return play(std::move(clip), volume, 1.0f, false);
}

Mixer::Voice* Mixer::find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
    for (const auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void Mixer::stop(VoiceId id) {
    std::shared_ptr<const AudioClip> released;  // dropped after the lock is let go
    // Declared after `released` because locals are destroyed in reverse order: the mutex is let go
    // first, and the clip, if this was its last reference, is freed without holding up the mixing
    // thread.
    std::lock_guard guard(mutex_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    released = std::move(it->clip);
    voices_.erase(it);
}

void Mixer::stopAll() {
    std::vector<Voice> released;
    {
        std::lock_guard guard(mutex_);
        released.swap(voices_);
        // The swap took the reserved capacity away with the old voices, so it is set up again.
        voices_.reserve(64);
    }
}

bool Mixer::isPlaying(VoiceId id) const {
    std::lock_guard guard(mutex_);
    const Voice* v = find(id);
    return v && !v->paused;
}

bool Mixer::exists(VoiceId id) const {
    std::lock_guard guard(mutex_);
    return find(id) != nullptr;
}

void Mixer::setPitch(VoiceId id, float pitch) {
    std::lock_guard guard(mutex_);
    if (Voice* v = find(id)) v->pitch = clampPitch(pitch);
}

void Mixer::setVolume(VoiceId id, float volume) {
    std::lock_guard guard(mutex_);
    if (Voice* v = find(id)) v->volume = clampVolume(volume);
}

void Mixer::setLoop(VoiceId id, bool loop) {
    std::lock_guard guard(mutex_);
    if (Voice* v = find(id)) v->loop = loop;
}

void Mixer::setPaused(VoiceId id, bool paused) {
    std::lock_guard guard(mutex_);
    if (Voice* v = find(id)) v->paused = paused;
}

double Mixer::position(VoiceId id) const {
    std::lock_guard guard(mutex_);
    const Voice* v = find(id);
    return v ? v->position / v->clip->sampleRate() : 0.0;
}

void Mixer::setPosition(VoiceId id, double seconds) {
    std::lock_guard guard(mutex_);
    Voice* v = find(id);
    if (!v || std::isnan(seconds)) return;
    double frames = static_cast<double>(v->clip->frames());
    // The highest position is the last value below the length. A seek past the end lands there,
    // within kEndTolerance, so an unpaused voice ends or wraps at the next mix() or advance().
    v->position = std::clamp(seconds * v->clip->sampleRate(), 0.0, std::nextafter(frames, 0.0));
}

void Mixer::setMasterVolume(float volume) {
    std::lock_guard guard(mutex_);
    master_ = clampVolume(volume);
}

float Mixer::masterVolume() const {
    std::lock_guard guard(mutex_);
    return master_;
}

int Mixer::voiceCount() const {
    std::lock_guard guard(mutex_);
    return static_cast<int>(voices_.size());
}

void Mixer::advance(double seconds) {
    if (!(seconds > 0.0)) return;
    std::lock_guard guard(mutex_);
    std::erase_if(voices_, [seconds](Voice& v) {
        if (v.paused) return false;
        double frames = static_cast<double>(v.clip->frames());
        v.position += seconds * v.clip->sampleRate() * v.pitch;
        if (v.position < frames - kEndTolerance) return false;
        if (!v.loop) return true;
        // Wraps by remainder, so a step longer than the clip works too: position 49400 in a
        // 48000-frame clip becomes 1400.
        v.position = std::fmod(v.position, frames);
        if (v.position >= frames - kEndTolerance) v.position = 0.0;
        return false;
    });
}

void Mixer::mix(float* out, int frames, int outRate, int outChannels) {
    if (!out || frames <= 0 || outChannels <= 0) return;
    // Voices add into the buffer, so it must start silent; this also leaves silence behind when
    // the rate is refused.
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(outChannels), 0.0f);
    if (outRate <= 0) return;
    std::lock_guard guard(mutex_);
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        // A paused voice skips mixVoice() and so keeps its position.
        if (v.paused || mixVoice(v, out, frames, outRate, outChannels, v.volume * master_)) {
            ++i;
        } else {
            // Order does not matter to the mix: swap the ended voice out instead of shifting.
            std::swap(voices_[i], voices_.back());
            // The index stays put so that the voice swapped into this slot is mixed next.
            voices_.pop_back();
        }
    }
    // Limited only after all voices are summed, so 0.8 + 0.8 - 0.7 comes out as 0.9 rather than
    // being cut midway.
    for (size_t i = 0, n = static_cast<size_t>(frames) * static_cast<size_t>(outChannels); i < n; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

bool Mixer::mixVoice(Voice& v, float* out, int frames, int outRate, int outChannels, float gain) {
    const AudioClip& clip = *v.clip;
    // Held until the return, since mixSamples() reads the sample data through a raw pointer.
    auto lock = clip.lockForReading();
    if (clip.format() == AudioClip::Format::Pcm16)
        return mixSamples(v, clip.pcm16().data(), 1.0f / 32767.0f, out, frames, outRate, outChannels, gain);
    return mixSamples(v, clip.samples().data(), 1.0f, out, frames, outRate, outChannels, gain);
}

template <class T>
bool Mixer::mixSamples(Voice& v, const T* data, float unit, float* out, int frames, int outRate, int outChannels,
                       float gain) {
    const AudioClip& clip = *v.clip;
    gain *= unit;
    const int ch = clip.channels();
    const int64_t n = clip.frames();
    const double end = static_cast<double>(n);
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz device moves 0.91875
    // a step.
    const double step = static_cast<double>(v.pitch) * clip.sampleRate() / outRate;
    double pos = v.position;

    int i = 0;
    while (i < frames) {
        if (pos >= end - kEndTolerance) {
            if (!v.loop) return false;
            pos = std::fmod(pos, end);
            if (pos >= end - kEndTolerance) pos = 0.0;
        }
        // Frames until the interpolation's second point would leave the clip: those take the
        // fast path; the one frame at the seam reads the start (looping) or silence.
        int run = 1;
        bool seam = pos >= end - 1.0;
        // With a length of 100, position 90 and step 2, ceil((99 - 90) / 2) gives 5 frames, read
        // at 90 to 98, whose second points all lie inside the clip.
        if (!seam) run = static_cast<int>(std::min<double>(frames - i, std::ceil((end - 1.0 - pos) / step)));
        run = std::max(run, 1);
        for (int k = 0; k < run; ++k, ++i, pos += step) {
            // Guards against rounding in the repeated additions of step.
            int64_t idx = std::min(static_cast<int64_t>(pos), n - 1);
            float frac = static_cast<float>(pos - static_cast<double>(idx));
            int64_t next = idx + 1;
            bool wrapNext = next >= n;
            if (wrapNext) next = 0;
            float* o = out + static_cast<size_t>(i) * static_cast<size_t>(outChannels);
            float l0 = data[idx * ch];
            float l1 = wrapNext && !v.loop ? 0.0f : data[next * ch];
            float left = (l0 + (l1 - l0) * frac) * gain;
            if (ch == 1) {
                for (int c = 0; c < std::min(outChannels, 2); ++c) o[c] += left;
                continue;
            }
            float r0 = data[idx * ch + 1];
            float r1 = wrapNext && !v.loop ? 0.0f : data[next * ch + 1];
            float right = (r0 + (r1 - r0) * frac) * gain;
            if (outChannels == 1) {
                o[0] += 0.5f * (left + right);
            } else {
                o[0] += left;
                o[1] += right;
            }
        }
    }
    // Checked again after the last frame, so a voice that ends exactly with the buffer is dropped
    // now and not one buffer later, and a looping one is stored wrapped.
    if (pos >= end - kEndTolerance) {
        if (!v.loop) return false;
        pos = std::fmod(pos, end);
        if (pos >= end - kEndTolerance) pos = 0.0;
    }
    v.position = pos;
    return true;
}

}  // namespace engine
