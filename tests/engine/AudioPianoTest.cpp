// Piano notes are in tune: the pitch a listener hears, measured from each rendered note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/PianoSampler.h"
#include "engine/audio/SignalMeter.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {
// Measures the pitch of rendered notes and compares it with the pitch they should have.
// SignalMeter::fundamental is first tried on signals of known pitch, on silence and on noise,
// because the piano test then relies on it as its ear. The last test sets a note made on demand
// beside the same note made at once, sample by sample.
constexpr int kRate = 44100;

// Sums sines at 1, 2, 3... times f0, one for each amplitude given. The sum is not scaled down and
// may pass 1, which does no harm as it is only measured, not played.
std::vector<float> harmonics(double f0, std::initializer_list<double> amps, double seconds = 0.5) {
    std::vector<float> s(size_t(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate, v = 0;
        int n = 1;
        for (double a : amps) v += a * std::sin(2 * 3.14159265358979 * f0 * n++ * t);
        s[i] = float(v);
    }
    return s;
}
}  // namespace

TEST(SignalMeterFundamental, HearsTheFundamentalNotTheLoudestOvertone) {
    struct Slucaj {
        double hz;
        std::vector<float> s;
    } slucajevi[] = {
        {440.0, harmonics(440.0, {1.0})},
        {110.0, harmonics(110.0, {0.2, 1.0, 0.6, 0.4})},  // the second harmonic is five times louder
        {261.63, harmonics(261.63, {0.5, 0.3, 0.8, 0.1, 0.4})},
        {1318.5, harmonics(1318.5, {1.0, 0.5})},
    };
    for (const auto& c : slucajevi) {
        // 0.2 % of 110 Hz is 0.22 Hz, so answering with the louder 220 Hz overtone would fail by
        // far.
        EXPECT_NEAR(SignalMeter::fundamental(c.s, kRate), c.hz, c.hz * 0.002) << c.hz;
    }
    // 0 is the answer for no pitch found, here for silence.
    EXPECT_EQ(SignalMeter::fundamental(std::vector<float>(kRate, 0.0f), kRate), 0.0);
    EXPECT_EQ(SignalMeter::fundamental(std::vector<float>(100, 0.5f), kRate), 0.0);  // too short to tell
    // Noise has no period.
    std::vector<float> sum(kRate);
    uint32_t x = 12345;
    for (auto& v : sum) {
        // A fixed seed and unsigned wrap-around give the same noise on each run; the upper 24 bits
        // fit a float exactly and become values from -0.5 up to just under 0.5.
        x = x * 1664525u + 1013904223u;
        v = float(x >> 8) / float(1u << 24) - 0.5f;
    }
    EXPECT_EQ(SignalMeter::fundamental(sum, kRate), 0.0);
}

TEST(PianoSampler, EveryNoteOverThreeOctavesSoundsWithinAPercentOfItsPitch) {
    PianoSampler piano(kRate);
    EXPECT_DOUBLE_EQ(PianoSampler::frequency(69), 440.0);
    double najvise = 0;
    for (int midi = 48; midi <= 84; ++midi) {
        auto clip = piano.note(midi);
        ASSERT_TRUE(clip) << midi;
        const auto& s = clip->samples();
        // Worked out here rather than taken from the sampler, so that a wrong frequency there
        // cannot hide: note 60 gives 440 * 2^(-9/12) = 261.63 Hz.
        const double ocekivano = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        // Past the hammer's knock, while the note rings.
        const auto deo = std::span(s).subspan(size_t(0.05 * kRate), size_t(0.4 * kRate));
        // The search range has room on both sides of the notes tried, 130.81 Hz to 1046.5 Hz.
        const double izmereno = SignalMeter::fundamental(deo, kRate, 50.0, 2500.0);
        const double odstupanje = std::fabs(izmereno - ocekivano) / ocekivano;
        najvise = std::max(najvise, odstupanje);
        // Neighbouring notes lie about 6 % apart, so 1 % also rules out a neighbour's pitch.
        EXPECT_LT(odstupanje, 0.01) << "midi " << midi << ": " << izmereno << " Hz, not " << ocekivano;
    }
    RecordProperty("largest_deviation_percent", std::to_string(najvise * 100));
}

TEST(PianoSampler, ALaterNoteIsMadeOnlyWhenNeededAndSoundsAsTheNoteDoes) {
    PianoSampler piano(22050);
    // One step past either end of the range gives no clip at all, rather than one that turns out
    // silent.
    EXPECT_EQ(piano.laterNote(PianoSampler::kLowestNote - 1), nullptr);
    EXPECT_EQ(piano.laterNote(PianoSampler::kHighestNote + 1), nullptr);
    for (int midi : {PianoSampler::kLowestNote, 59, 77, PianoSampler::kHighestNote}) {
        auto later = piano.laterNote(midi);
        ASSERT_TRUE(later) << midi;
        auto now = piano.note(midi);
        // Making the plain note must not make the later one as a side effect.
        EXPECT_FALSE(later->ready()) << midi;
        EXPECT_EQ(later->frames(), now->frames()) << midi;  // known before it is made
        later->waitUntilReady();
        ASSERT_TRUE(later->ready());
        EXPECT_EQ(later->format(), AudioClip::Format::Pcm16);
        EXPECT_EQ(later->name(), now->name());
        const std::vector<float> a = later->floats(), b = now->floats();
        ASSERT_EQ(a.size(), b.size()) << midi;
        float worst = 0;
        for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
        // Two steps of a 16-bit sample, which covers rounding but not a differently rendered note.
        EXPECT_LT(worst, 1.0f / 16384) << midi;  // the same note, held as 16-bit
    }
}
