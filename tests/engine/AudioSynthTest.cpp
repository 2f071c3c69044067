// The synthesis pieces: oscillators, filters, envelopes, noise, loop seams and piano notes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/PianoSampler.h"
#include "engine/audio/SignalMeter.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// Generates tones, noise and piano clips and judges them by measurement, with no stored reference
// samples. Synth or PianoSampler makes a buffer at the one shared rate, and SignalMeter reduces
// it, or a window cut from it, to a frequency, level or spectral centre that is compared with a
// figure from theory. Times become sample positions through this rate.
constexpr int kRate = 44100;

}  // namespace

TEST(AudioSynth, WavesHaveTheirPitchAndShape) {
    Synth syn(kRate);
    struct Case {
        Synth::Wave wave;
        // At amplitude 1 a triangle and a saw spend equal time at each level from -1 to 1, so
        // their mean square is 1/3.
        double rmsOfUnitWave;
    } cases[] = {{Synth::Wave::Sine, 1 / std::sqrt(2.0)},
                 {Synth::Wave::Square, 1.0},
                 {Synth::Wave::Triangle, 1 / std::sqrt(3.0)},
                 {Synth::Wave::Saw, 1 / std::sqrt(3.0)}};
    for (const auto& c : cases) {
        auto s = syn.tone(c.wave, 440.0, 0.5);
        ASSERT_EQ(s.size(), static_cast<size_t>(kRate / 2));
        EXPECT_NEAR(SignalMeter::dominantFrequency(s, kRate), 440.0, 2.0) << static_cast<int>(c.wave);
        EXPECT_NEAR(SignalMeter::rms(s), c.rmsOfUnitWave, 0.02) << static_cast<int>(c.wave);
    }
    // A glide starts and ends where it was asked to (zero crossings over its first and last 50 ms).
    auto g = syn.glide(Synth::Wave::Sine, 200.0, 800.0, 1.0);
    size_t edge = kRate / 20;
    // A sine crosses zero twice a cycle, so crossings / 2 / 0.05 s gives Hz, and a single crossing
    // is worth 10 Hz. 207 is 200 * 4^0.025, the pitch at the middle of the first window if the
    // glide rises by equal ratios.
    EXPECT_NEAR(SignalMeter::zeroCrossings(std::span(g).first(edge)) / 2.0 / 0.05, 207.0, 10.0);
    EXPECT_NEAR(SignalMeter::zeroCrossings(std::span(g).last(edge)) / 2.0 / 0.05, 773.0, 20.0);
}

TEST(AudioSynth, FiltersPassTheirBandAndCutTheRest) {
    Synth syn(kRate);
    auto through = [&](double hz, const std::function<void(Synth::Signal&)>& filter) {
        auto s = syn.tone(Synth::Wave::Sine, hz, 0.5);
        filter(s);
        // Only the tail is measured, after the filter's start-up has died down.
        return SignalMeter::amplitudeAt(std::span(s).last(8192), kRate, hz);
    };
    auto low = [&](Synth::Signal& s) { syn.lowPass(s, 500.0); };
    auto high = [&](Synth::Signal& s) { syn.highPass(s, 2000.0); };
    auto band = [&](Synth::Signal& s) { syn.bandPass(s, 1000.0, 4.0); };
    EXPECT_GT(through(100.0, low), 0.9);
    EXPECT_LT(through(8000.0, low), 0.08);
    EXPECT_GT(through(8000.0, high), 0.9);
    EXPECT_LT(through(100.0, high), 0.06);
    EXPECT_NEAR(through(1000.0, band), 1.0, 0.03);
    EXPECT_LT(through(250.0, band), 0.1);
    EXPECT_LT(through(4000.0, band), 0.1);
}

TEST(AudioSynth, EnvelopesNoiseAndLoopSeams) {
    Synth syn(kRate, 3);
    auto s = syn.tone(Synth::Wave::Square, 100.0, 1.0);
    syn.adsr(s, {0.1, 0.1, 0.5f, 0.2});
    // A square wave stays at full level, so the peak of a 10 ms window reads the envelope's
    // highest value there.
    auto level = [&](double t) {
        return SignalMeter::peak(std::span(s).subspan(static_cast<size_t>(t * kRate), 441));
    };
    EXPECT_NEAR(level(0.0), 0.1, 0.01);  // 10 ms into a 100 ms attack
    EXPECT_NEAR(level(0.095), 1.0, 0.02);
    EXPECT_NEAR(level(0.5), 0.5, 0.01);
    // Release takes the last 0.2 s of the tone, so at 0.9 s it is half done and half of the 0.5
    // sustain is left.
    EXPECT_NEAR(level(0.9), 0.25, 0.02);
    EXPECT_LT(std::fabs(s.back()), 0.001f);

    auto white = syn.whiteNoise(1.0);
    auto pink = syn.pinkNoise(1.0);
    EXPECT_NEAR(SignalMeter::rms(white), 1 / std::sqrt(3.0), 0.01);
    // White noise is centred at a quarter of the rate, pink (amplitude falling as 1/sqrt(f)) at a sixth.
    EXPECT_NEAR(SignalMeter::spectralCentroid(white, kRate), kRate / 4.0, 300.0);
    // Weighted by amplitude, 1/sqrt(f) centres at a third of the band, which ends at half the
    // rate: 22050 / 3 = 7350 Hz.
    EXPECT_NEAR(SignalMeter::spectralCentroid(pink, kRate), kRate / 6.0, 600.0);
    EXPECT_NE(Synth(kRate, 3).whiteNoise(0.1), Synth(kRate, 4).whiteNoise(0.1));
    EXPECT_EQ(Synth(kRate, 3).whiteNoise(0.1), Synth(kRate, 3).whiteNoise(0.1));

    // A looped noise seam is no louder a step than the noise itself makes.
    auto loop = syn.whiteNoise(1.1);
    // Smoothing comes first because raw white noise jumps so far between samples that a bad seam
    // would go unnoticed.
    syn.lowPass(loop, 1000.0);
    // The overlap is taken out of the length: 1.1 s in, 1.0 s out.
    syn.makeLoopable(loop, 0.1);
    EXPECT_EQ(loop.size(), static_cast<size_t>(kRate));
    double biggestStep = 0.0;
    for (size_t i = 1; i < loop.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(double(loop[i]) - loop[i - 1]));
    EXPECT_LE(std::fabs(double(loop.front()) - loop.back()), biggestStep);
}

TEST(AudioPianoSampler, PianoNotesSitOnTheirPitchAndDieAway) {
    PianoSampler piano(kRate);
    struct Case {
        int midi;
        double hz;
    } cases[] = {{69, 440.0}, {60, 261.63}, {48, 130.81}, {81, 880.0}};
    for (const auto& c : cases) {
        auto clip = piano.note(c.midi);
        ASSERT_TRUE(clip);
        const auto& s = clip->samples();
        // 0.4% is about 7 cents, far finer than the 6% between neighbouring semitones.
        EXPECT_NEAR(SignalMeter::dominantFrequency(s, kRate, 50.0, 5000.0), c.hz, c.hz * 0.004) << c.midi;
        size_t quarter = s.size() / 4;
        float early = SignalMeter::rms(std::span(s).first(quarter));
        float late = SignalMeter::rms(std::span(s).last(quarter));
        EXPECT_LT(late, 0.25f * early) << c.midi << ": a piano note decays";
        // Overtones are there (it is not a bare sine), the octave among them.
        EXPECT_GT(SignalMeter::amplitudeAt(std::span(s).first(quarter), kRate, 2 * c.hz), 0.05 *
                  SignalMeter::amplitudeAt(std::span(s).first(quarter), kRate, c.hz)) << c.midi;
    }
    EXPECT_EQ(piano.note(69), piano.note(69));  // rendered once
    EXPECT_FALSE(piano.note(200));
}

TEST(AudioPianoSampler, MelodyPlaysItsNotesInOrderForTheirDurations) {
    PianoSampler piano(kRate);
    // A note of -1 is a rest. The entries start at 0, 0.5, 0.75 and 1.25 s and end at 2.0 s, and
    // the windows below sit inside those spans.
    std::vector<MelodyNote> notes = {{69, 0.5}, {-1, 0.25}, {76, 0.5}, {64, 0.75}};
    auto clip = piano.melody(notes, "tune");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tune");
    EXPECT_GE(clip->lengthSeconds(), 2.0);
    EXPECT_LE(clip->lengthSeconds(), 2.6);
    const auto& s = clip->samples();
    auto window = [&](double from, double to) {
        return std::span(s).subspan(static_cast<size_t>(from * kRate), static_cast<size_t>((to - from) * kRate));
    };
    EXPECT_NEAR(SignalMeter::dominantFrequency(window(0.02, 0.45), kRate, 50, 5000), 440.0, 3.0);
    EXPECT_LT(SignalMeter::rms(window(0.62, 0.74)), 0.1 * SignalMeter::rms(window(0.02, 0.45)));  // the rest
    EXPECT_NEAR(SignalMeter::dominantFrequency(window(0.77, 1.2), kRate, 50, 5000), 659.26, 4.0);
    EXPECT_NEAR(SignalMeter::dominantFrequency(window(1.3, 1.95), kRate, 50, 5000), 329.63, 3.0);
    EXPECT_LE(SignalMeter::peak(s), 0.9f);
}
