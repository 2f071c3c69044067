#pragma once
// Measurements of a signal: level, finiteness, zero crossings, the strength of one frequency,
// the dominant frequency and the spectral centroid (from averaged, windowed spectra). Used to
// check the game's sounds and to meter levels.
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SignalMeter {
public:
    static float rms(std::span<const float> s);
    static float peak(std::span<const float> s);
    static bool allFinite(std::span<const float> s);
    static int zeroCrossings(std::span<const float> s);
    // Amplitude of the sinusoid at `frequency` (a full-scale sine there gives about 1).
    static double amplitudeAt(std::span<const float> s, int sampleRate, double frequency);
    // The strongest frequency between minHz and maxHz (0 for silence).
    static double dominantFrequency(std::span<const float> s, int sampleRate, double minHz = 20.0,
                                    double maxHz = 20000.0);
    // The pitch a listener hears, from the signal's periodicity (the cumulative-mean-normalised
    // autocorrelation difference): the fundamental even where an overtone is stronger. Looks for
    // a period between 1/maxHz and 1/minHz; 0 when the signal is silent or has no clear period.
    static double fundamental(std::span<const float> s, int sampleRate, double minHz = 40.0, double maxHz = 4000.0);
    // The spectrum's centre of mass in Hz (0 for silence).
    static double spectralCentroid(std::span<const float> s, int sampleRate);
    // The clip mixed down to one channel.
    static std::vector<float> mono(const AudioClip& clip);

private:
    // Power spectrum averaged over Hann-windowed frames of 4096 samples (half overlapped).
    static std::vector<double> spectrum(std::span<const float> s);
};

}  // namespace engine
