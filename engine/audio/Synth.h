#pragma once
// The pieces the game's sounds are made of, working on mono signals at one sample rate:
// oscillators (sine, square, triangle, saw; fixed, swept or gliding pitch), noise (white, pink),
// a formant voice (a harmonic source shaped by moving resonances, for the cat's voice),
// envelopes (ADSR, breakpoint curves, exponential decay), filters (one-pole low and high pass,
// resonant band pass with a fixed or moving centre), and mixing, concatenating and loop
// seaming. Noise comes from a seeded generator, so the same recipe makes the same sound.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Synth {
public:
    enum class Wave { Sine, Square, Triangle, Saw };
    using Signal = std::vector<float>;
    // A breakpoint curve: linear between points, held before the first and after the last.
    struct Point {
        double time;
        double value;
    };
    using Curve = std::vector<Point>;
    struct Adsr {
        double attack = 0.01;
        double decay = 0.1;
        float sustain = 0.7f;
        double release = 0.1;  // taken from the end of the signal
    };
    // A resonance of the voice: centre frequency over time, bandwidth in Hz and peak gain.
    struct Formant {
        Curve frequency;
        double bandwidth;
        float gain;
    };

    explicit Synth(int sampleRate = 44100, uint32_t seed = 1);

    int sampleRate() const { return rate_; }
    size_t frames(double seconds) const;
    static double at(const Curve& curve, double time);

    // Sources.
    Signal silence(double seconds) const;
    Signal tone(Wave wave, double frequency, double seconds, float amplitude = 1.0f) const;
    // Pitch following a curve of Hz over time, phase-continuous.
    Signal sweep(Wave wave, const Curve& frequency, double seconds, float amplitude = 1.0f) const;
    // Exponential pitch glide from one frequency to another.
    Signal glide(Wave wave, double from, double to, double seconds, float amplitude = 1.0f) const;
    Signal whiteNoise(double seconds, float amplitude = 1.0f);
    Signal pinkNoise(double seconds, float amplitude = 1.0f);
    // Harmonics of a fundamental following `pitch` (Hz), weighted by the formants, with an
    // optional vibrato (rate in Hz, depth as a fraction of the pitch).
    Signal voice(const Curve& pitch, const std::vector<Formant>& formants, double seconds,
                 float amplitude = 1.0f, double vibratoRate = 0.0, double vibratoDepth = 0.0) const;

    // Shaping, in place.
    void adsr(Signal& s, const Adsr& envelope) const;
    void envelope(Signal& s, const Curve& gain) const;
    // Exponential decay with the given time constant, starting after `delay` seconds.
    void decay(Signal& s, double timeConstant, double delay = 0.0) const;
    // Amplitude modulation: gain swings between 1 - depth and 1 at `rate` Hz.
    void tremolo(Signal& s, double rate, double depth) const;
    void lowPass(Signal& s, double cutoff) const;
    void highPass(Signal& s, double cutoff) const;
    void bandPass(Signal& s, double centre, double q) const;
    void bandPass(Signal& s, const Curve& centre, double q) const;
    static void gain(Signal& s, float g);
    // Scales so that the largest magnitude is `peak` (a silent signal stays silent).
    static void normalize(Signal& s, float peak);

    // Combining.
    // Adds `src` times `g` into `dst` from `offset` frames on, growing `dst` as needed.
    static void mixInto(Signal& dst, const Signal& src, size_t offset = 0, float g = 1.0f);
    void mixAt(Signal& dst, const Signal& src, double seconds, float g = 1.0f) const;
    static Signal concat(const std::vector<Signal>& pieces);
    // Cross-fades the last `crossfadeSeconds` into the start and drops them, so the signal
    // loops without a click. The signal gets that much shorter.
    void makeLoopable(Signal& s, double crossfadeSeconds) const;

    std::shared_ptr<AudioClip> toClip(std::string name, Signal s) const;

    // The seeded generator: uniform in [-1, 1) and in [lo, hi).
    float random();
    double uniform(double lo, double hi);

private:
    int rate_;
    uint32_t state_;
};

}  // namespace engine
