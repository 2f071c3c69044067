/*
 * Builds and shapes mono sample buffers at one rate. Sources return a new buffer, shapers change
 * it in place, and mixing or joining combines several before the result is moved into a clip.
 * Oscillators add up a phase in cycles, so a change of pitch carries on from the current point of
 * the wave. Curves are read through a cursor that moves forward with time. The noise generator's
 * state carries over between calls, so the order of noise calls affects the sound.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds off the steps of square and saw waves so they do not alias (a polynomial band-limited step).
double polyBlep(double t, double dt) {
    // Both t and dt are in cycles. The correction climbs from 0 to 1 in the sample before the jump
    // and from -1 back to 0 in the one after, so a square wave reads 0 at phase 0 instead of 1.
    // With dt = 0 neither branch divides.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double waveAt(Synth::Wave wave, double phase, double dt) {
    switch (wave) {
    case Synth::Wave::Sine: return std::sin(kTwoPi * phase);
    case Synth::Wave::Square: {
        double v = phase < 0.5 ? 1.0 : -1.0;
        v += polyBlep(phase, dt);
        v -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
        return v;
    }
    case Synth::Wave::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Synth::Wave::Saw: return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    }
    return 0.0;
}

// Evaluates a curve at increasing times without searching from the start each time.
class CurveCursor {
public:
    // Keeps a reference, so the curve must outlive the cursor; the index does not go back, so
    // times must not decrease.
    explicit CurveCursor(const Synth::Curve& c) : c_(c) {}
    // For points (0, 100) and (1, 200), t = 0.25 gives 125. An empty curve reads as 0, which makes
    // an empty gain curve silence the signal.
    double at(double t) {
        if (c_.empty()) return 0.0;
        while (i_ + 1 < c_.size() && c_[i_ + 1].time <= t) ++i_;
        if (t <= c_[0].time) return c_[0].value;
        if (i_ + 1 >= c_.size()) return c_.back().value;
        const auto& a = c_[i_];
        const auto& b = c_[i_ + 1];
        double span = b.time - a.time;
        return span <= 0.0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
    }

private:
    const Synth::Curve& c_;
    size_t i_ = 0;
};

// The middle input coefficient is zero for this band pass and is left out. Past inputs and outputs
// survive a change of coefficients, so the centre can move while the filter runs.
struct Biquad {
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Band pass with 0 dB peak gain.
    void setBandPass(double centre, double q, int rate) {
        double w0 = kTwoPi * std::clamp(centre, 10.0, 0.49 * rate) / rate;
        double alpha = std::sin(w0) / (2.0 * std::max(q, 0.05));
        double a0 = 1.0 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0 * std::cos(w0) / a0;
        a2 = (1.0 - alpha) / a0;
    }
    double run(double x) {
        double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

// A zero state would stay zero through the shifts and XORs in random(), so seed 0 is replaced.
Synth::Synth(int sampleRate, uint32_t seed)
    : rate_(sampleRate > 0 ? sampleRate : 44100), state_(seed ? seed : 0x9E3779B9u) {}

// Rounds to the nearest frame: 0.01 s at 44100 Hz is 441. Negative times and NaN give 0.
size_t Synth::frames(double seconds) const {
    return seconds > 0.0 ? static_cast<size_t>(std::llround(seconds * rate_)) : 0;
}

double Synth::at(const Curve& curve, double time) { return CurveCursor(curve).at(time); }

float Synth::random() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

double Synth::uniform(double lo, double hi) { return lo + (hi - lo) * (random() * 0.5 + 0.5); }

Synth::Signal Synth::silence(double seconds) const { return Signal(frames(seconds), 0.0f); }

Synth::Signal Synth::tone(Wave wave, double frequency, double seconds, float amplitude) const {
    return sweep(wave, {{0.0, frequency}}, seconds, amplitude);
}

Synth::Signal Synth::sweep(Wave wave, const Curve& frequency, double seconds, float amplitude) const {
    Signal s(frames(seconds));
    CurveCursor f(frequency);
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        // At most half a cycle per sample, the highest pitch the rate can carry; it also means one
        // subtraction is enough to wrap the phase.
        double dt = std::clamp(f.at(static_cast<double>(i) / rate_) / rate_, 0.0, 0.5);
        s[i] = static_cast<float>(amplitude * waveAt(wave, phase, dt));
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
    return s;
}

Synth::Signal Synth::glide(Wave wave, double from, double to, double seconds, float amplitude) const {
    Signal s(frames(seconds));
    // Equal times give equal pitch ratios: from 220 to 880 Hz the halfway point is 440, not 550.
    // Unless both ends are positive there is no logarithm to take, and no glide happens.
    double ratio = (from > 0.0 && to > 0.0) ? std::log(to / from) : 0.0;
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Dividing by size - 1 makes the last sample land on the end pitch.
        double t = s.size() > 1 ? static_cast<double>(i) / static_cast<double>(s.size() - 1) : 0.0;
        double dt = std::clamp(from * std::exp(ratio * t) / rate_, 0.0, 0.5);
        s[i] = static_cast<float>(amplitude * waveAt(wave, phase, dt));
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
    return s;
}

Synth::Signal Synth::whiteNoise(double seconds, float amplitude) {
    Signal s(frames(seconds));
    for (auto& v : s) v = amplitude * random();
    return s;
}

Synth::Signal Synth::pinkNoise(double seconds, float amplitude) {
    // Three leaky integrators of white noise approximate a -3 dB/octave slope over the audible band.
    Signal s(frames(seconds));
    double b0 = 0, b1 = 0, b2 = 0;
    for (auto& v : s) {
        double w = random();
        // The three integrators forget at different speeds, this one slowest. Their factors are
        // per sample, so the sloped range moves with the sample rate.
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        v = static_cast<float>(amplitude * (b0 + b1 + b2 + w * 0.1848) * 0.25);
    }
    return s;
}

Synth::Signal Synth::voice(const Curve& pitch, const std::vector<Formant>& formants, double seconds,
                           float amplitude, double vibratoRate, double vibratoDepth) const {
    constexpr int kMaxHarmonics = 40;
    constexpr size_t kControlStep = 32;  // harmonic weights are refreshed every 32 samples
    Signal s(frames(seconds));
    CurveCursor f0(pitch);
    std::vector<CurveCursor> centres;
    for (const auto& f : formants) centres.emplace_back(f.frequency);
    double weights[kMaxHarmonics] = {};
    int harmonics = 0;
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate_;
        double f = std::max(20.0, f0.at(t) * (1.0 + vibratoDepth * std::sin(kTwoPi * vibratoRate * t)));
        if (i % kControlStep == 0) {
            // Harmonics stop at 0.45 of the rate, a little under the half where they would alias:
            // at 44100 Hz a 1000 Hz pitch gets 19, and a 200 Hz pitch is capped at 40.
            harmonics = std::min(kMaxHarmonics, static_cast<int>(0.45 * rate_ / f));
            for (int k = 1; k <= harmonics; ++k) {
                double hz = k * f;
                double w = 0.015;  // a little of every harmonic, so the voice is never hollow
                for (size_t j = 0; j < formants.size(); ++j) {
                    // Distance in half bandwidths: a harmonic 50 Hz from the centre of a 100 Hz
                    // wide formant has d = 1 and gets half the gain.
                    double d = (hz - centres[j].at(t)) / (0.5 * formants[j].bandwidth);
                    w += formants[j].gain / (1.0 + d * d);
                }
                weights[k - 1] = w / std::pow(k, 0.7);  // the source falls off with harmonic number
            }
        }
        double v = 0.0;
        for (int k = 1; k <= harmonics; ++k) v += weights[k - 1] * std::sin(kTwoPi * k * phase);
        s[i] = static_cast<float>(amplitude * v);
        phase += f / rate_;
        if (phase >= 1.0) phase -= 1.0;
    }
    // The height of the sum depends on the pitch and formants, so the final peak is set here.
    normalize(s, amplitude);
    return s;
}

void Synth::adsr(Signal& s, const Adsr& e) const {
    double length = static_cast<double>(s.size()) / rate_;
    // The release lies inside the signal and does not lengthen it. With the default envelope on 1
    // s it begins at 0.9 s, and at 0.95 s the gain is 0.7 * 0.5 = 0.35.
    double releaseStart = std::max(0.0, length - e.release);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate_;
        double g;
        // A zero attack or decay fails its test, so the division by it is not reached.
        if (t < e.attack) g = t / e.attack;
        else if (t < e.attack + e.decay) g = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
        else g = e.sustain;
        if (t >= releaseStart && e.release > 0.0) {
            // Release from wherever the envelope is at its start.
            double level = releaseStart < e.attack ? releaseStart / e.attack
                           : releaseStart < e.attack + e.decay
                               ? 1.0 - (1.0 - e.sustain) * (releaseStart - e.attack) / e.decay
                               : e.sustain;
            g = level * (1.0 - (t - releaseStart) / e.release);
        }
        s[i] *= static_cast<float>(std::max(0.0, g));
    }
}

void Synth::envelope(Signal& s, const Curve& gain) const {
    CurveCursor g(gain);
    for (size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(g.at(static_cast<double>(i) / rate_));
}

void Synth::decay(Signal& s, double timeConstant, double delay) const {
    if (timeConstant <= 0.0) return;
    size_t start = std::min(s.size(), frames(delay));
    // Factor per sample, multiplied up in the loop to spare an exp each time; timeConstant seconds
    // after the start the gain is 1/e, about 0.37.
    double k = std::exp(-1.0 / (timeConstant * rate_));
    double g = 1.0;
    for (size_t i = start; i < s.size(); ++i, g *= k) s[i] *= static_cast<float>(g);
}

void Synth::tremolo(Signal& s, double rate, double depth) const {
    for (size_t i = 0; i < s.size(); ++i) {
        // Starts mid-swing: with depth 0.4 the gain begins at 0.8 and moves between 0.6 and 1.
        double lfo = 0.5 + 0.5 * std::sin(kTwoPi * rate * static_cast<double>(i) / rate_);
        s[i] *= static_cast<float>(1.0 - depth * lfo);
    }
}

void Synth::lowPass(Signal& s, double cutoff) const {
    // The share of the gap to the input closed at each sample: 1000 Hz at 44100 Hz gives about
    // 0.13.
    double a = 1.0 - std::exp(-kTwoPi * std::clamp(cutoff, 1.0, 0.49 * rate_) / rate_);
    double y = 0.0;
    for (auto& v : s) {
        y += a * (v - y);
        v = static_cast<float>(y);
    }
}

void Synth::highPass(Signal& s, double cutoff) const {
    // One pole by the bilinear transform: it keeps the top of the band, where the filters
    // derived from a low pass lose a fair part of it.
    double k = std::tan(std::numbers::pi * std::clamp(cutoff, 1.0, 0.49 * rate_) / rate_);
    double b0 = 1.0 / (1.0 + k);
    double a1 = (k - 1.0) / (k + 1.0);
    double y = 0.0, previous = 0.0;
    for (auto& v : s) {
        y = b0 * (v - previous) - a1 * y;
        // Stored before v is overwritten, because the next step needs the unfiltered input.
        previous = v;
        v = static_cast<float>(y);
    }
}

void Synth::bandPass(Signal& s, double centre, double q) const { bandPass(s, Curve{{0.0, centre}}, q); }

void Synth::bandPass(Signal& s, const Curve& centre, double q) const {
    Biquad filter;
    CurveCursor c(centre);
    for (size_t i = 0; i < s.size(); ++i) {
        // Coefficients follow the centre in steps of 16 samples, which spares the sine and cosine
        // on the samples between.
        if (i % 16 == 0) filter.setBandPass(c.at(static_cast<double>(i) / rate_), q, rate_);
        s[i] = static_cast<float>(filter.run(s[i]));
    }
}

void Synth::gain(Signal& s, float g) {
    for (auto& v : s) v *= g;
}

void Synth::normalize(Signal& s, float peak) {
    float top = 0.0f;
    for (float v : s) top = std::max(top, std::fabs(v));
    if (top > 0.0f) gain(s, peak / top);
}

void Synth::mixInto(Signal& dst, const Signal& src, size_t offset, float g) {
    // Growing first keeps the writes in range: 50 frames mixed at offset 80 into 100 make 130.
    // Sums are not clipped.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += g * src[i];
}

void Synth::mixAt(Signal& dst, const Signal& src, double seconds, float g) const {
    mixInto(dst, src, frames(seconds), g);
}

Synth::Signal Synth::concat(const std::vector<Signal>& pieces) {
    Signal out;
    for (const auto& p : pieces) out.insert(out.end(), p.begin(), p.end());
    return out;
}

void Synth::makeLoopable(Signal& s, double crossfadeSeconds) const {
    size_t x = frames(crossfadeSeconds);
    // Head and tail must not overlap, so a signal shorter than two fades is left as it is.
    if (x == 0 || s.size() < 2 * x) return;
    size_t length = s.size() - x;
    for (size_t i = 0; i < x; ++i) {
        // Equal-power fade: the tail fades out into the head, so the end runs on into the start.
        double w = (static_cast<double>(i) + 0.5) / static_cast<double>(x) * std::numbers::pi / 2.0;
        // At i = 0 this is almost purely s[length], the sample that followed the new last one, so
        // the wrap continues the wave. The tail is read here, so the resize has to come
        // afterwards.
        s[i] = static_cast<float>(s[i] * std::sin(w) + s[length + i] * std::cos(w));
    }
    s.resize(length);
}

std::shared_ptr<AudioClip> Synth::toClip(std::string name, Signal s) const {
    return std::make_shared<AudioClip>(std::move(name), rate_, 1, std::move(s));
}

}  // namespace engine
