/*
 * Synthesises piano notes by adding up decaying partials, then a short burst of filtered noise for
 * the hammer. render() does the work for the rest: note() keeps its results per key, laterNote()
 * wraps the call for later, and melody() mixes several into one clip. Lengths are also worked out
 * without rendering, in laterNote() and melodyFrames(), so those sums must be changed together
 * with render() and melody(). The noise is seeded by the note, so the same arguments give the same
 * samples.
 */
#include "engine/audio/PianoSampler.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDamperTime = 0.09;  // decay once the key is let go
// Five damper times, by which the sound has fallen to exp(-5), under 1 %, before the clip is cut.
constexpr double kReleaseTail = 0.45;

// How long the fundamental rings: about 4 s in the bass down to under a second at the top.
double ringTime(int midi) { return std::clamp(3.2 * std::pow(2.0, -(midi - 48) / 24.0), 0.5, 6.0); }

// How long a note is held before it is damped when left to ring out.
double heldFor(int midi) { return std::clamp(ringTime(midi) * 1.3, 1.2, 4.0) - kReleaseTail; }

}  // namespace

PianoSampler::PianoSampler(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 44100) {}

double PianoSampler::frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::shared_ptr<const AudioClip> PianoSampler::note(int midi) {
    if (midi < kLowestNote || midi > kHighestNote) return nullptr;
    auto it = notes_.find(midi);
    if (it != notes_.end()) return it->second;
    Synth::Signal s = render(midi, heldFor(midi), 0.8f);
    auto clip = std::make_shared<const AudioClip>("piano" + std::to_string(midi), rate_, 1, std::move(s));
    notes_.emplace(midi, clip);
    return clip;
}

std::shared_ptr<const AudioClip> PianoSampler::laterNote(int midi) const {
    if (midi < kLowestNote || midi > kHighestNote) return nullptr;
    const double held = heldFor(midi);
    // Each part is truncated by itself, as in render(): 10.6 and 20.7 frames make 30, where
    // truncating their sum would give 31.
    const int64_t frames = int64_t(size_t(held * rate_) + size_t(kReleaseTail * rate_));
    const int rate = rate_;
    std::string name = "piano" + std::to_string(midi);
    // Captures values and builds its own sampler, so the call does not depend on this object still
    // existing.
    auto make = [rate, midi, held, name] { return AudioClip::make(name, rate, 1, PianoSampler(rate).render(midi, held, 0.8f)); };
    return AudioClip::later(std::move(name), rate, 1, std::move(make), frames);
}

Synth::Signal PianoSampler::render(int midi, double heldSeconds, float velocity) const {
    if (midi < kLowestNote || midi > kHighestNote || heldSeconds < 0.0) return {};
    velocity = std::clamp(velocity, 0.05f, 1.0f);
    const double f0 = frequency(midi);
    const double tau1 = ringTime(midi);
    // Stiffer (relatively shorter) strings stretch their partials more in the treble.
    const double stiffness = 0.0004 * std::pow(2.0, (midi - 60) / 18.0);
    const double hammer = 0.12;  // strike point as a fraction of the string
    const double detune = std::pow(2.0, 0.7 / 1200.0);  // the second string, 0.7 cent sharp

    const size_t held = static_cast<size_t>(heldSeconds * rate_);
    const size_t total = held + static_cast<size_t>(kReleaseTail * rate_);
    std::vector<double> out(total, 0.0);

    for (int n = 1; n <= 32; ++n) {
        // Dividing by (1 + stiffness) keeps the first partial at f0. For note 60 the tenth comes
        // out near 10.2 times f0 instead of 10.
        double fn = n * f0 * std::sqrt((1.0 + stiffness * n * n) / (1.0 + stiffness));
        // Tests the sharper string, kept below half the sample rate to avoid aliasing; higher
        // partials only lie further up, so the loop can end.
        if (fn * detune > 0.45 * rate_) break;
        double amp = std::pow(n, -1.1) * (0.4 + 0.6 * std::fabs(std::sin(std::numbers::pi * n * hammer)));
        amp *= std::exp(-(n - 1) * (1.0 - velocity) * 0.35);  // soft touches are darker
        double tau = tau1 / (1.0 + 0.12 * std::pow(n, 1.4));
        // Two strings: one rings long, the other dies quickly and slightly out of tune.
        struct String {
            double hz, tau, amp;
        } strings[2] = {{fn, tau, 0.55 * amp}, {fn * detune, tau * 0.3, 0.45 * amp}};
        for (const auto& st : strings) {
            std::complex<double> z = std::polar(st.amp, 0.0);
            // One multiplication by w turns z by a sample's phase and shrinks it by a sample's
            // decay, in place of a sine and an exponential per sample. The imaginary part starts
            // at 0, so the string sets in without a jump.
            std::complex<double> w = std::polar(std::exp(-1.0 / (st.tau * rate_)), kTwoPi * st.hz / rate_);
            for (size_t i = 0; i < total; ++i) {
                out[i] += z.imag();
                z *= w;
            }
        }
    }

    Synth::Signal s(total);
    const double knockTau = 0.006;
    // Xorshift state: a fixed seed per note, and not zero, which it could never leave.
    uint32_t noise = 0x2545F491u + static_cast<uint32_t>(midi);
    double knock = 0.0;
    double knockCut = 1.0 - std::exp(-kTwoPi * std::min(4.0 * f0 + 800.0, 0.45 * rate_) / rate_);
    for (size_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / rate_;
        double attack = 1.0 - std::exp(-t / 0.0015);
        double damper = i < held ? 1.0 : std::exp(-(t - heldSeconds) / kDamperTime);
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        knock += knockCut * ((noise / 2147483648.0 - 1.0) - knock);
        double hammerKnock = 0.08 * velocity * knock * std::exp(-t / knockTau);
        s[i] = static_cast<float>((out[i] * attack + hammerKnock) * damper);
    }
    Synth::normalize(s, 0.3f + 0.5f * velocity);
    return s;
}

int64_t PianoSampler::melodyFrames(std::span<const MelodyNote> notes) const {
    // The same steps as melody(): each note's signal mixed in at its start, then the rests.
    size_t frames = 0;
    double start = 0.0;
    for (const auto& n : notes) {
        double held = std::max(0.0, n.seconds);
        if (n.midi >= 0) {
            // A note outside the keyboard renders as nothing, so it adds no length, but its time
            // still passes.
            size_t length = 0;
            if (n.midi >= kLowestNote && n.midi <= kHighestNote)
                length = static_cast<size_t>(held * rate_) + static_cast<size_t>(kReleaseTail * rate_);
            frames = std::max(frames, static_cast<size_t>(start * rate_) + length);
        }
        start += held;
    }
    return static_cast<int64_t>(std::max(frames, static_cast<size_t>(start * rate_)));
}

std::shared_ptr<AudioClip> PianoSampler::melody(std::span<const MelodyNote> notes, std::string name) const {
    Synth::Signal out;
    double start = 0.0;
    for (const auto& n : notes) {
        double held = std::max(0.0, n.seconds);
        if (n.midi >= 0) {
            Synth::Signal s = render(n.midi, held, n.velocity);
            Synth::mixInto(out, s, static_cast<size_t>(start * rate_), 0.6f);
        }
        start += held;
    }
    // Pads for closing rests: a 1 s note and a 2 s rest sound for 1.45 s but make a 3 s clip.
    out.resize(std::max(out.size(), static_cast<size_t>(start * rate_)), 0.0f);
    float top = 0.0f;
    for (float v : out) top = std::max(top, std::fabs(v));
    // A peak of 1.2 is scaled by 0.75; quieter melodies are left as they are.
    if (top > 0.9f) Synth::gain(out, 0.9f / top);  // chords can pile up
    return std::make_shared<AudioClip>(std::move(name), rate_, 1, std::move(out));
}

}  // namespace engine
