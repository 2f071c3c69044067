/*
 * Measures blocks of samples and keeps nothing between calls. Level and single-frequency strength
 * come straight from the samples, while the dominant frequency and the centroid share one windowed
 * spectrum and turn its bin numbers into Hz. Pitch is found separately, in the time domain, by
 * comparing the signal with delayed copies of itself. The measurements treat the samples as one
 * channel, so a stereo clip is mixed down first.
 */
#include "engine/audio/SignalMeter.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace engine {

namespace {

// Must stay a power of two for fft; at 44100 Hz a bin spans about 10.8 Hz.
constexpr size_t kFrame = 4096;

// Works in place, unscaled, on a power-of-two length. The first loop keeps j as the bit-reversed
// i: with n = 8, i = 1 gives j = 4 and i = 3 gives j = 6. Testing i < j stops a pair from being
// swapped back. The passes after it rely on that order.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> z = 1.0;
            for (size_t k = 0; k < len / 2; ++k, z *= w) {
                auto u = a[i + k];
                auto v = a[i + k + len / 2] * z;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

}  // namespace

float SignalMeter::rms(std::span<const float> s) {
    if (s.empty()) return 0.0f;
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float SignalMeter::peak(std::span<const float> s) {
    float top = 0.0f;
    for (float v : s) top = std::max(top, std::fabs(v));
    return top;
}

bool SignalMeter::allFinite(std::span<const float> s) {
    return std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); });
}

// Zero counts as positive, so -1, 0, 1 is one crossing and 1, 0, 1 is none.
int SignalMeter::zeroCrossings(std::span<const float> s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++n;
    return n;
}

double SignalMeter::amplitudeAt(std::span<const float> s, int sampleRate, double frequency) {
    if (s.empty() || sampleRate <= 0) return 0.0;
    // Goertzel over the whole signal with a Hann window (the window halves a sine's amplitude).
    const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
    const double coeff = 2.0 * std::cos(w);
    const double n = static_cast<double>(s.size());
    double q1 = 0.0, q2 = 0.0, windowSum = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double h = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / n);
        windowSum += h;
        double q0 = coeff * q1 - q2 + h * s[i];
        q2 = q1;
        q1 = q0;
    }
    double re = q1 - q2 * std::cos(w);
    double im = q2 * std::sin(w);
    // A sine of amplitude A ends with a magnitude near A * windowSum / 2, hence the factor 2 over
    // the window sum.
    return 2.0 * std::sqrt(re * re + im * im) / windowSum;
}

std::vector<double> SignalMeter::spectrum(std::span<const float> s) {
    std::vector<double> power(kFrame / 2 + 1, 0.0);
    std::vector<std::complex<double>> buf(kFrame);
    size_t hop = kFrame / 2;
    // A short signal gets one zero-padded frame. Longer ones get whole frames: 10000 samples give
    // 5904 / 2048 + 1 = 3, which cover the first 8192 samples and leave out the rest.
    size_t starts = s.size() <= kFrame ? 1 : (s.size() - kFrame) / hop + 1;
    for (size_t f = 0; f < starts; ++f) {
        for (size_t i = 0; i < kFrame; ++i) {
            size_t at = f * hop + i;
            double h = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFrame);
            buf[i] = at < s.size() ? h * s[at] : 0.0;
        }
        fft(buf);
        // Frames are added without dividing by their number; the callers weigh bins against each
        // other, so the common scale drops out.
        for (size_t k = 0; k < power.size(); ++k) power[k] += std::norm(buf[k]);
    }
    return power;
}

double SignalMeter::dominantFrequency(std::span<const float> s, int sampleRate, double minHz, double maxHz) {
    if (s.empty() || sampleRate <= 0) return 0.0;
    auto power = spectrum(s);
    const double binHz = static_cast<double>(sampleRate) / kFrame;
    // Starting at bin 1 or above skips a constant offset, lets 0 mean "none yet" and keeps best -
    // 1 in range.
    size_t lo = static_cast<size_t>(std::max(1.0, std::ceil(minHz / binHz)));
    size_t hi = std::min(power.size() - 2, static_cast<size_t>(maxHz / binHz));
    size_t best = 0;
    for (size_t k = lo; k <= hi; ++k)
        if (best == 0 || power[k] > power[best]) best = k;
    if (best == 0 || power[best] <= 0.0) return 0.0;
    // Parabolic interpolation of the log power around the peak bin.
    double a = std::log(power[best - 1] + 1e-30), b = std::log(power[best] + 1e-30),
           c = std::log(power[best + 1] + 1e-30);
    // Negative at a peak: logs 1, 3, 2 give -3 and an offset of 0.5 * -1 / -3, about 0.17 bin
    // towards the higher neighbour.
    double denom = a - 2.0 * b + c;
    double offset = denom != 0.0 ? 0.5 * (a - c) / denom : 0.0;
    return (static_cast<double>(best) + std::clamp(offset, -0.5, 0.5)) * binHz;
}

double SignalMeter::fundamental(std::span<const float> s, int sampleRate, double minHz, double maxHz) {
    if (sampleRate <= 0 || minHz <= 0.0 || maxHz <= minHz) return 0.0;
    const size_t lagMin = std::max<size_t>(2, static_cast<size_t>(std::floor(sampleRate / maxHz)));
    const size_t lagMax = static_cast<size_t>(std::ceil(sampleRate / minHz));
    // The window compared with itself shifted: about four of the longest periods.
    const size_t window = std::max<size_t>(2048, 4 * lagMax);
    // With the default limits at 44100 Hz the lags run from 11 to 1103 and the window is 4412, so
    // 5517 samples are needed. Silence is judged on the first window alone.
    if (s.size() < window + lagMax + 2 || rms(s.first(window)) <= 1e-6f) return 0.0;

    // The extra slots hold lag lagMax + 1, which the interpolation reads when the dip is at
    // lagMax.
    std::vector<double> d(lagMax + 2, 0.0);
    for (size_t lag = 1; lag < d.size(); ++lag) {
        double sum = 0.0;
        for (size_t j = 0; j < window; ++j) {
            double diff = double(s[j]) - double(s[j + lag]);
            sum += diff * diff;
        }
        d[lag] = sum;
    }
    // Normalise by the running mean so that the dip at the period stands out below 1.
    std::vector<double> n(d.size(), 1.0);
    double running = 0.0;
    for (size_t lag = 1; lag < d.size(); ++lag) {
        running += d[lag];
        n[lag] = running > 0.0 ? d[lag] * double(lag) / running : 1.0;
    }
    constexpr double kThreshold = 0.15;
    size_t best = 0;
    // Multiples of the period dip too, so the first dip below the threshold is taken and followed
    // to its bottom; the deepest one could lie an octave or more too low.
    for (size_t lag = lagMin; lag <= lagMax; ++lag) {
        if (n[lag] < kThreshold) {
            while (lag + 1 <= lagMax && n[lag + 1] < n[lag]) ++lag;
            best = lag;
            break;
        }
    }
    if (best == 0) {  // no dip below the threshold: the deepest one, if it is clear at all
        for (size_t lag = lagMin; lag <= lagMax; ++lag)
            if (best == 0 || n[lag] < n[best]) best = lag;
        if (best == 0 || n[best] > 0.5) return 0.0;
    }
    // Parabolic interpolation around the dip.
    double a = n[best - 1], b = n[best], c = n[best + 1];
    double denom = a - 2.0 * b + c;
    double offset = denom > 0.0 ? std::clamp(0.5 * (a - c) / denom, -0.5, 0.5) : 0.0;
    // A 440 Hz tone at 44100 Hz repeats every 100.23 samples: lag 100 alone would read 441 Hz, and
    // the fraction corrects it.
    return sampleRate / (double(best) + offset);
}

double SignalMeter::spectralCentroid(std::span<const float> s, int sampleRate) {
    if (s.empty() || sampleRate <= 0) return 0.0;
    auto power = spectrum(s);
    const double binHz = static_cast<double>(sampleRate) / kFrame;
    double weighted = 0.0, total = 0.0;
    for (size_t k = 1; k < power.size(); ++k) {
        double mag = std::sqrt(power[k]);
        weighted += mag * static_cast<double>(k) * binHz;
        total += mag;
    }
    return total > 0.0 ? weighted / total : 0.0;
}

std::vector<float> SignalMeter::mono(const AudioClip& clip) {
    std::vector<float> s = clip.floats();
    if (clip.channels() == 1) return s;
    // Any channel count other than 1 is read as interleaved pairs.
    std::vector<float> out(s.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (s[2 * i] + s[2 * i + 1]);
    return out;
}

}  // namespace engine
