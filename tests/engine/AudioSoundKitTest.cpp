// The synthesis pieces and the game's sounds made from them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/SignalMeter.h"
#include "engine/audio/SoundKit.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// Checks synthesized sound by numbers instead of by ear. The Synth tests hold waves, glides,
// filters, envelopes and noise against values known from theory; the SoundKit tests then examine
// finished clips for length, loudness, loop seams and pitch. SignalMeter does the measuring
// throughout, and a small record of four measures per sound lets the kit's sounds be compared in
// pairs.
constexpr int kRate = 44100;

struct Measured {
    std::string name;
    double seconds, rms, dominant, centroid;
    bool loops;
};

// Works on the mono form of the clip, and takes the rate from the clip itself so that the
// frequencies come out in hertz.
Measured measure(const std::string& name, const AudioClip& clip, bool loops) {
    auto s = SignalMeter::mono(clip);
    return {name, clip.lengthSeconds(), SignalMeter::rms(s), SignalMeter::dominantFrequency(s, clip.sampleRate()),
            SignalMeter::spectralCentroid(s, clip.sampleRate()), loops};
}

// The gap as a share of the larger value: 1.0 and 0.8 differ by 0.2, in either order. The 1e-9
// floor avoids dividing by zero, so two zeros count as equal.
double relativeDifference(double a, double b) { return std::fabs(a - b) / std::max({std::fabs(a), std::fabs(b), 1e-9}); }

}  // namespace

TEST(AudioSynth, WavesHaveTheirPitchAndShape) {
    Synth syn(kRate);
    struct Case {
        Synth::Wave wave;
        // The RMS of a wave with peak 1: about 0.707 for a sine, 1 for a square, 0.577 for
        // triangle and saw. It tells shapes apart that share one pitch, though not triangle from
        // saw.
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
    // A cycle crosses zero twice, hence the division by 2, and one crossing more or less shifts
    // the result by 10 Hz. The expected 207 is the pitch 25 ms into a glide that rises by equal
    // ratios: 200 * 4^0.025; at the other end 800 / 4^0.025 gives 773.
    EXPECT_NEAR(SignalMeter::zeroCrossings(std::span(g).first(edge)) / 2.0 / 0.05, 207.0, 10.0);
    EXPECT_NEAR(SignalMeter::zeroCrossings(std::span(g).last(edge)) / 2.0 / 0.05, 773.0, 20.0);
}

TEST(AudioSynth, FiltersPassTheirBandAndCutTheRest) {
    Synth syn(kRate);
    // Sends a sine of peak 1 through a filter and returns the amplitude left at its frequency,
    // which is the filter's gain there. Only the last 8192 samples are measured, after the filter
    // has settled.
    auto through = [&](double hz, const std::function<void(Synth::Signal&)>& filter) {
        auto s = syn.tone(Synth::Wave::Sine, hz, 0.5);
        filter(s);
        return SignalMeter::amplitudeAt(std::span(s).last(8192), kRate, hz);
    };
    auto low = [&](Synth::Signal& s) { syn.lowPass(s, 500.0); };
    auto high = [&](Synth::Signal& s) { syn.highPass(s, 2000.0); };
    auto band = [&](Synth::Signal& s) { syn.bandPass(s, 1000.0, 4.0); };
    EXPECT_GT(through(100.0, low), 0.9);
    // Even a first-order slope meets this bound: 500 / 8000 is about 0.063. The high-pass bound
    // below likewise leaves room for 100 / 2000 = 0.05.
    EXPECT_LT(through(8000.0, low), 0.08);
    EXPECT_GT(through(8000.0, high), 0.9);
    EXPECT_LT(through(100.0, high), 0.06);
    EXPECT_NEAR(through(1000.0, band), 1.0, 0.03);
    // 250 Hz and 4000 Hz lie two octaves below and above the centre, so the band must fall off on
    // both sides.
    EXPECT_LT(through(250.0, band), 0.1);
    EXPECT_LT(through(4000.0, band), 0.1);
}

TEST(AudioSynth, EnvelopesNoiseAndLoopSeams) {
    Synth syn(kRate, 3);
    auto s = syn.tone(Synth::Wave::Square, 100.0, 1.0);
    // A square wave stays at magnitude 1, so the peak in a short window reads the envelope
    // directly.
    syn.adsr(s, {0.1, 0.1, 0.5f, 0.2});
    auto level = [&](double t) {
        // 441 samples are 10 ms, one full period of the 100 Hz wave.
        return SignalMeter::peak(std::span(s).subspan(static_cast<size_t>(t * kRate), 441));
    };
    EXPECT_NEAR(level(0.0), 0.1, 0.01);  // 10 ms into a 100 ms attack
    // The window runs from 95 to 105 ms and so holds the top of the attack at 100 ms.
    EXPECT_NEAR(level(0.095), 1.0, 0.02);
    EXPECT_NEAR(level(0.5), 0.5, 0.01);
    // The release takes the last 0.2 s, so at 0.9 s it is half done: 0.5 has fallen to 0.25.
    EXPECT_NEAR(level(0.9), 0.25, 0.02);
    EXPECT_LT(std::fabs(s.back()), 0.001f);

    auto white = syn.whiteNoise(1.0);
    auto pink = syn.pinkNoise(1.0);
    // Samples spread evenly between -1 and 1 have an RMS of 1 / sqrt(3), about 0.577.
    EXPECT_NEAR(SignalMeter::rms(white), 1 / std::sqrt(3.0), 0.01);
    // White noise is centred at a quarter of the rate, pink (amplitude falling as 1/sqrt(f)) at a sixth.
    EXPECT_NEAR(SignalMeter::spectralCentroid(white, kRate), kRate / 4.0, 300.0);
    // Weighting frequencies up to 22050 Hz by 1/sqrt(f) puts the centre at a third of that, 7350
    // Hz.
    EXPECT_NEAR(SignalMeter::spectralCentroid(pink, kRate), kRate / 6.0, 600.0);
    EXPECT_NE(Synth(kRate, 3).whiteNoise(0.1), Synth(kRate, 4).whiteNoise(0.1));
    // Both sides build a fresh Synth, so both begin at the seed; the same seed must repeat the
    // noise and another seed must not.
    EXPECT_EQ(Synth(kRate, 3).whiteNoise(0.1), Synth(kRate, 3).whiteNoise(0.1));

    // A looped noise seam is no louder a step than the noise itself makes.
    auto loop = syn.whiteNoise(1.1);
    // Filtered before the seam is made, as filtering afterwards would change the two ends just
    // matched.
    syn.lowPass(loop, 1000.0);
    syn.makeLoopable(loop, 0.1);
    // The 0.1 s used for the seam comes off the length: 48510 frames become 44100.
    EXPECT_EQ(loop.size(), static_cast<size_t>(kRate));
    double biggestStep = 0.0;
    for (size_t i = 1; i < loop.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(double(loop[i]) - loop[i - 1]));
    // Played in a loop, the last sample is followed by the first, so this step is heard like those
    // inside.
    EXPECT_LE(std::fabs(double(loop.front()) - loop.back()), biggestStep);
}

TEST(AudioSoundKit, SoundsAreAudibleFiniteOfSensibleLengthAndDistinct) {
    SoundKit kit(kRate);
    struct Sound {
        const char* name;
        std::shared_ptr<const AudioClip> clip;
        bool loops;
    } sounds[] = {
        {"click", kit.click(), false},       {"pop", kit.pop(), false},
        {"meow", kit.meow(), false},         {"purr", kit.purr(), true},
        {"hiss", kit.hiss(), false},         {"yawn", kit.yawn(), false},
        {"splash", kit.splash(), false},     {"water", kit.waterRunning(), true},
        {"bubbles", kit.bubbles(), false},   {"flies", kit.flies(), true},
        {"kiss", kit.kiss(), false},         {"switch on", kit.lightSwitch(true), false},
        {"switch off", kit.lightSwitch(false), false}, {"chewing", kit.chewing(), false},
        {"snore", kit.snore(), true},        {"piano", kit.pianoNote(60), false},
    };
    std::vector<Measured> measured;
    for (const auto& s : sounds) {
        ASSERT_TRUE(s.clip) << s.name;
        const auto& samples = s.clip->samples();
        EXPECT_TRUE(SignalMeter::allFinite(samples)) << s.name;
        // A sound above 1 would be clamped when played.
        EXPECT_LE(SignalMeter::peak(samples), 1.0f) << s.name;
        auto m = measure(s.name, *s.clip, s.loops);
        EXPECT_GT(m.rms, 0.03) << s.name;
        EXPECT_GE(m.seconds, 0.04) << s.name;
        // Loops have a tighter limit, 4 s instead of 5.
        EXPECT_LE(m.seconds, s.loops ? 4.0 : 5.0) << s.name;
        if (s.loops) {
            // Loops are seamed: the step from the last sample to the first is no bigger than
            // the steps the sound makes by itself.
            float biggestStep = 0.0f;
            for (size_t i = 1; i < samples.size(); ++i)
                biggestStep = std::max(biggestStep, std::fabs(samples[i] - samples[i - 1]));
            EXPECT_LE(std::fabs(samples.front() - samples.back()), biggestStep) << s.name;
        } else {
            // One-shots die away before they end (no click when cut off).
            EXPECT_LT(std::fabs(samples.back()), 0.05f) << s.name;
        }
        measured.push_back(m);
    }
    // Every two sounds differ clearly in length, loudness, pitch or brightness.
    for (size_t a = 0; a < measured.size(); ++a)
        for (size_t b = a + 1; b < measured.size(); ++b) {
            const auto &x = measured[a], &y = measured[b];
            // Takes the largest of the four differences, so two sounds may match in three measures
            // as long as one sets them apart by more than 15 %. A new sound in the table must pass
            // this against the others.
            double difference = std::max({relativeDifference(x.seconds, y.seconds), relativeDifference(x.rms, y.rms),
                                          relativeDifference(x.dominant, y.dominant),
                                          relativeDifference(x.centroid, y.centroid)});
            EXPECT_GT(difference, 0.15) << x.name << " and " << y.name << " sound alike";
        }
    // The same call makes the same sound.
    EXPECT_EQ(kit.meow()->samples(), SoundKit(kRate).meow()->samples());
}

TEST(AudioSoundKit, PianoNotesSitOnTheirPitchAndDieAway) {
    SoundKit kit(kRate);
    struct Case {
        int midi;
        double hz;
    } cases[] = {{69, 440.0}, {60, 261.63}, {48, 130.81}, {81, 880.0}};
    for (const auto& c : cases) {
        auto clip = kit.pianoNote(c.midi);
        ASSERT_TRUE(clip);
        const auto& s = clip->samples();
        // 0.4 % is 1.76 Hz at 440 Hz, far less than the 6 % or so between neighbouring notes.
        EXPECT_NEAR(SignalMeter::dominantFrequency(s, kRate, 50.0, 5000.0), c.hz, c.hz * 0.004) << c.midi;
        size_t quarter = s.size() / 4;
        float early = SignalMeter::rms(std::span(s).first(quarter));
        float late = SignalMeter::rms(std::span(s).last(quarter));
        // Compares the first and last quarter of the same note, so its overall loudness does not
        // matter.
        EXPECT_LT(late, 0.25f * early) << c.midi << ": a piano note decays";
        // Overtones are there (it is not a bare sine), the octave among them.
        EXPECT_GT(SignalMeter::amplitudeAt(std::span(s).first(quarter), kRate, 2 * c.hz), 0.05 *
                  SignalMeter::amplitudeAt(std::span(s).first(quarter), kRate, c.hz)) << c.midi;
    }
    // This compares pointers, not samples: a repeated request must return the very same clip.
    EXPECT_EQ(kit.pianoNote(69), kit.pianoNote(69));  // rendered once
    EXPECT_FALSE(kit.pianoNote(200));
}

TEST(AudioSoundKit, MelodyPlaysItsNotesInOrderForTheirDurations) {
    SoundKit kit(kRate);
    // -1 is a rest. The notes start at 0, 0.5, 0.75 and 1.25 s and the last ends at 2.0 s; the
    // windows below rely on these times.
    std::vector<MelodyNote> notes = {{69, 0.5}, {-1, 0.25}, {76, 0.5}, {64, 0.75}};
    auto clip = kit.melody(notes, "tune");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tune");
    EXPECT_GE(clip->lengthSeconds(), 2.0);
    // Up to 0.6 s beyond the written 2.0 s is allowed for the last note to ring out.
    EXPECT_LE(clip->lengthSeconds(), 2.6);
    const auto& s = clip->samples();
    auto window = [&](double from, double to) {
        return std::span(s).subspan(static_cast<size_t>(from * kRate), static_cast<size_t>((to - from) * kRate));
    };
    // The windows keep clear of the note boundaries, so one pitch dominates in each.
    EXPECT_NEAR(SignalMeter::dominantFrequency(window(0.02, 0.45), kRate, 50, 5000), 440.0, 3.0);
    // The window opens 0.12 s after the first note ends, so its tail may fade but not hang on
    // through the rest.
    EXPECT_LT(SignalMeter::rms(window(0.62, 0.74)), 0.1 * SignalMeter::rms(window(0.02, 0.45)));  // the rest
    EXPECT_NEAR(SignalMeter::dominantFrequency(window(0.77, 1.2), kRate, 50, 5000), 659.26, 4.0);
    EXPECT_NEAR(SignalMeter::dominantFrequency(window(1.3, 1.95), kRate, 50, 5000), 329.63, 3.0);
    // Tails may overlap the next note, and the sum must still stay below full scale.
    EXPECT_LE(SignalMeter::peak(s), 0.9f);
}
