// The game's sounds, made from the engine's synthesis pieces: each is audible, finite, of a
// sensible length, seamed when it loops, and unlike every other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/SignalMeter.h"
#include "scenes/main/sounds/SoundKit.h"

using namespace engine;
using scenes::SoundKit;

namespace {

constexpr int kRate = 44100;

struct Measured {
    std::string name;
    double seconds, rms, dominant, centroid;
    bool loops;
};

Measured measure(const std::string& name, const AudioClip& clip, bool loops) {
    auto s = SignalMeter::mono(clip);
    return {name, clip.lengthSeconds(), SignalMeter::rms(s), SignalMeter::dominantFrequency(s, clip.sampleRate()),
            SignalMeter::spectralCentroid(s, clip.sampleRate()), loops};
}

double relativeDifference(double a, double b) { return std::fabs(a - b) / std::max({std::fabs(a), std::fabs(b), 1e-9}); }

}  // namespace

TEST(SoundKit, SoundsAreAudibleFiniteOfSensibleLengthAndDistinct) {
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
        EXPECT_LE(SignalMeter::peak(samples), 1.0f) << s.name;
        auto m = measure(s.name, *s.clip, s.loops);
        EXPECT_GT(m.rms, 0.03) << s.name;
        EXPECT_GE(m.seconds, 0.04) << s.name;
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
            double difference = std::max({relativeDifference(x.seconds, y.seconds), relativeDifference(x.rms, y.rms),
                                          relativeDifference(x.dominant, y.dominant),
                                          relativeDifference(x.centroid, y.centroid)});
            EXPECT_GT(difference, 0.15) << x.name << " and " << y.name << " sound alike";
        }
    // The same call makes the same sound.
    EXPECT_EQ(kit.meow()->samples(), SoundKit(kRate).meow()->samples());
}
