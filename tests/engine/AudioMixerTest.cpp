// The mixer: pitch by resampling, rate conversion, loops, volumes, one-shots and stopping.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SignalMeter.h"

using namespace engine;

namespace {

// Plays generated clips through a Mixer and reads the result back from the rendered samples and
// from the voice's position. Sines serve where pitch matters, constant levels where gains and sums
// do. Both mix(), through render(), and advance() move the same playing position, one producing
// sound and the other only passing time, so times add up over successive calls on one mixer. The
// last tests drive a mixer through NullAudioDevice, whose update() passes time only once the
// device is open.
std::shared_ptr<AudioClip> sine(double hz, double seconds, int rate = 44100, float amp = 0.5f) {
    std::vector<float> s(static_cast<size_t>(std::lround(seconds * rate)));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amp * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    return AudioClip::make("sine", rate, 1, std::move(s));
}

// A level that never changes lets a test read gains straight off one sample, wherever it lies.
// `right` is used only for two channels, where samples are interleaved and the odd indices belong
// to the right side.
std::shared_ptr<AudioClip> constant(float value, double seconds, int rate = 8000, int channels = 1,
                                    float right = 0.0f) {
    std::vector<float> s(static_cast<size_t>(seconds * rate) * channels, value);
    if (channels == 2)
        for (size_t i = 1; i < s.size(); i += 2) s[i] = right;
    return AudioClip::make("dc", rate, channels, std::move(s));
}

// Renders `seconds` of output in device-sized buffers, as the audio callback would.
std::vector<float> render(Mixer& mixer, double seconds, int rate = 44100, int channels = 1) {
    // A mixer keeps its voices between calls, so rendering twice continues where the first call
    // stopped.
    std::vector<float> out(static_cast<size_t>(seconds * rate) * channels);
    const int block = 1024;
    for (size_t f = 0; f * channels < out.size(); f += block) {
        // The last block is cut to the frames that remain, so mix() does not write past the end of
        // `out`.
        int n = static_cast<int>(std::min<size_t>(block, out.size() / channels - f));
        mixer.mix(out.data() + f * channels, n, rate, channels);
    }
    return out;
}

// Seconds of sound before the output falls silent for good.
double soundingSeconds(const std::vector<float>& out, int rate) {
    // Holds one past the last audible sample, so output that is silent throughout gives 0 s. The
    // index is taken as a frame number, which holds for mono output only.
    size_t last = 0;
    for (size_t i = 0; i < out.size(); ++i)
        if (std::fabs(out[i]) > 1e-4f) last = i + 1;
    return static_cast<double>(last) / rate;
}

}  // namespace

TEST(AudioMixer, PitchTwoPlaysAnOctaveUpInHalfTheTime) {
    Mixer mixer;
    VoiceId id = mixer.play(sine(440, 1.0), 1.0f, 2.0f);
    auto out = render(mixer, 1.2);
    EXPECT_NEAR(soundingSeconds(out, 44100), 0.5, 0.002);
    // 0.45 s of the 0.5 s that sound, which keeps the silence after the end out of the
    // measurement.
    std::span<const float> body(out.data(), 44100 * 45 / 100);
    EXPECT_NEAR(SignalMeter::dominantFrequency(body, 44100), 880.0, 2.0);
    // Nothing may remain at the original pitch: the tone is moved up, not doubled.
    EXPECT_LT(SignalMeter::amplitudeAt(body, 44100, 440.0), 0.01);
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(AudioMixer, PitchIsClampedToHalfAndThree) {
    struct Case {
        float asked;
        double soundsFor;  // a 0.5 s clip
    } cases[] = {{0.1f, 1.0}, {0.5f, 1.0}, {1.5f, 1.0 / 3.0}, {3.0f, 1.0 / 6.0}, {10.0f, 1.0 / 6.0}};
    // Pitch 0.1 is raised to 0.5, so the 0.5 s clip lasts 1 s; pitch 10 is lowered to 3, so it
    // lasts 1/6 s.
    for (const auto& c : cases) {
        Mixer mixer;
        mixer.play(constant(0.5f, 0.5, 44100), 1.0f, c.asked);
        EXPECT_NEAR(soundingSeconds(render(mixer, 1.2), 44100), c.soundsFor, 0.001) << "pitch " << c.asked;
    }
    Mixer mixer;
    VoiceId id = mixer.play(constant(0.5f, 0.5, 44100));
    // The clamp holds for a voice already playing too: 0.2 s at pitch 0.5 moves it by 0.1 s of the
    // clip.
    mixer.setPitch(id, 0.01f);
    mixer.advance(0.2);
    EXPECT_NEAR(mixer.position(id), 0.1, 1e-9);
}

TEST(AudioMixer, ConvertsTheClipRateToTheDeviceRate) {
    Mixer mixer;
    // At 48000 Hz output the voice must move about 0.46 clip frames per output frame; a step of
    // one would halve the length and raise the pitch.
    mixer.play(sine(440, 1.0, 22050));
    auto out = render(mixer, 1.1, 48000);
    EXPECT_NEAR(soundingSeconds(out, 48000), 1.0, 0.001);
    EXPECT_NEAR(SignalMeter::dominantFrequency(std::span(out.data(), 40000), 48000), 440.0, 2.0);
}

TEST(AudioMixer, LoopWrapsAndEndsOnceLoopIsCleared) {
    Mixer mixer;
    VoiceId id = mixer.play(constant(0.5f, 0.1), 1.0f, 1.0f, true);
    auto out = render(mixer, 0.35, 8000);
    EXPECT_TRUE(mixer.isPlaying(id));
    // 0.35 s is three laps of 0.1 s and 0.05 s into the fourth.
    EXPECT_NEAR(mixer.position(id), 0.05, 1e-3);
    EXPECT_NEAR(out.back(), 0.5f, 1e-6);  // still sounding after three and a half lengths

    // Clearing the loop does not cut the sound: the current lap has 0.05 s left, and the 0.06 s
    // rendered next run past its end.
    mixer.setLoop(id, false);
    render(mixer, 0.06, 8000);
    EXPECT_FALSE(mixer.isPlaying(id));

    // advance() wraps the same way.
    VoiceId again = mixer.play(constant(0.5f, 0.1), 1.0f, 1.0f, true);
    mixer.advance(0.25);
    EXPECT_NEAR(mixer.position(again), 0.05, 1e-9);
}

TEST(AudioMixer, VolumesAndMasterVolumeScaleAndVoicesAdd) {
    Mixer mixer;
    VoiceId a = mixer.play(constant(0.5f, 1.0), 0.5f);
    mixer.play(constant(0.2f, 1.0));
    // 0.5 at volume 0.5 is 0.25, plus 0.2 from the second voice makes 0.45.
    EXPECT_NEAR(render(mixer, 0.01, 8000)[10], 0.45f, 1e-6);
    mixer.setMasterVolume(0.5f);
    // The master volume scales the sum: 0.45 * 0.5 = 0.225.
    EXPECT_NEAR(render(mixer, 0.01, 8000)[10], 0.225f, 1e-6);
    mixer.setVolume(a, 2.0f);  // clamped to 1
    // With the first voice at full volume, (0.5 + 0.2) * 0.5 = 0.35.
    EXPECT_NEAR(render(mixer, 0.01, 8000)[10], 0.35f, 1e-6);
    mixer.setMasterVolume(0.0f);  // muted, but time goes on
    EXPECT_EQ(render(mixer, 0.01, 8000)[10], 0.0f);
    EXPECT_TRUE(mixer.isPlaying(a));
    // Four renders of 0.01 s, the muted one included.
    EXPECT_NEAR(mixer.position(a), 0.04, 1e-3);
}

TEST(AudioMixer, ClipChannelsMapOntoTheOutput) {
    struct Case {
        int clipChannels, outChannels;
        std::vector<float> frame;
    } cases[] = {{1, 2, {0.5f, 0.5f}}, {2, 2, {0.5f, -0.25f}}, {2, 1, {0.125f}}, {1, 1, {0.5f}}};
    // A mono clip goes to both outputs unchanged, while stereo into mono is averaged: (0.5 - 0.25)
    // / 2 = 0.125.
    for (const auto& c : cases) {
        Mixer mixer;
        mixer.play(constant(0.5f, 0.1, 8000, c.clipChannels, -0.25f));
        auto out = render(mixer, 0.01, 8000, c.outChannels);
        for (int ch = 0; ch < c.outChannels; ++ch)
            EXPECT_NEAR(out[static_cast<size_t>(20 * c.outChannels + ch)], c.frame[ch], 1e-6)
                << c.clipChannels << " -> " << c.outChannels << " channel " << ch;
    }
}

TEST(AudioMixer, LoudMixesAreClampedNotWrapped) {
    Mixer mixer;
    for (int i = 0; i < 4; ++i) mixer.play(constant(0.9f, 0.1));
    auto out = render(mixer, 0.01, 8000);
    // The four voices sum to 3.6, which must come out as full scale.
    EXPECT_EQ(out[5], 1.0f);
}

TEST(AudioMixer, OneShotsEndByThemselvesAndStoppingOneVoiceLeavesTheOthers) {
    Mixer mixer;
    VoiceId loop = mixer.play(constant(0.25f, 0.1), 1.0f, 1.0f, true);
    VoiceId other = mixer.play(constant(0.5f, 1.0));
    VoiceId shot = mixer.playOneShot(constant(0.125f, 0.05));
    EXPECT_NE(shot, 0u);
    // The three levels 0.25, 0.5 and 0.125 add up to 0.875, so a missing voice would show.
    EXPECT_NEAR(render(mixer, 0.01, 8000)[5], 0.875f, 1e-6);
    // 0.11 s have now passed, longer than both the one-shot and one lap of the loop; only the
    // one-shot may be gone.
    render(mixer, 0.1, 8000);
    EXPECT_FALSE(mixer.isPlaying(shot));
    EXPECT_EQ(mixer.voiceCount(), 2);

    mixer.stop(loop);
    EXPECT_FALSE(mixer.isPlaying(loop));
    EXPECT_TRUE(mixer.isPlaying(other));
    EXPECT_NEAR(render(mixer, 0.01, 8000)[5], 0.5f, 1e-6);

    mixer.stopAll();
    EXPECT_FALSE(mixer.isPlaying(other));
    EXPECT_EQ(render(mixer, 0.01, 8000)[5], 0.0f);
}

TEST(AudioMixer, PausedVoicesHoldTheirPlaceAndIdsAreNeverReused) {
    Mixer mixer;
    VoiceId id = mixer.play(constant(0.5f, 1.0));
    mixer.advance(0.25);
    mixer.setPaused(id, true);
    // A paused voice is not playing but still exists, which is how a caller tells a pause from an
    // end.
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_TRUE(mixer.exists(id));
    EXPECT_EQ(render(mixer, 0.05, 8000)[5], 0.0f);
    mixer.advance(0.5);
    // Neither the render nor the advance moved the voice while it was paused.
    EXPECT_NEAR(mixer.position(id), 0.25, 1e-9);
    mixer.setPaused(id, false);
    EXPECT_TRUE(mixer.isPlaying(id));

    mixer.stop(id);
    VoiceId next = mixer.play(constant(0.5f, 1.0));
    // A stopped voice's id stays dead, so code that still holds it cannot reach the newer voice by
    // mistake.
    EXPECT_NE(next, id);
    EXPECT_FALSE(mixer.isPlaying(id));
    // 0 means no voice: a null clip and one without frames both give it, and asking about 0 is
    // allowed.
    EXPECT_EQ(mixer.play(nullptr), 0u);
    EXPECT_EQ(mixer.play(AudioClip::makeEmpty("empty", 8000, 1, 0)), 0u);
    EXPECT_FALSE(mixer.isPlaying(0));
}

TEST(AudioNullDevice, PlayingEndsAfterTheClipLengthOfFramesAndNotBefore) {
    struct Case {
        float pitch;
        int lastPlayingFrame;  // frames of 1/60 s; the 1 s clip ends on the next one
    } cases[] = {{1.0f, 59}, {2.0f, 29}, {0.5f, 119}};
    for (const auto& c : cases) {
        NullAudioDevice device;
        ASSERT_TRUE(device.open());
        VoiceId id = device.mixer().play(sine(440, 1.0), 1.0f, c.pitch);
        // Sixty additions of 1/60 need not sum to exactly 1 in floating point, yet the voice must
        // last through the 59th update and be over after the 60th.
        for (int frame = 1; frame <= c.lastPlayingFrame; ++frame) device.update(1.0 / 60.0);
        EXPECT_TRUE(device.mixer().isPlaying(id)) << "pitch " << c.pitch;
        device.update(1.0 / 60.0);
        EXPECT_FALSE(device.mixer().isPlaying(id)) << "pitch " << c.pitch;
    }
}

TEST(AudioNullDevice, AClosedDeviceLeavesVoicesWhereTheyAre) {
    auto mixer = std::make_shared<Mixer>();
    // The device plays the mixer it was given, not a copy, so voices started directly on that
    // mixer move with the device.
    NullAudioDevice device(mixer);
    VoiceId id = mixer->play(sine(440, 1.0));
    device.update(0.5);
    EXPECT_EQ(mixer->position(id), 0.0);
    device.open();
    device.update(0.5);
    EXPECT_NEAR(mixer->position(id), 0.5, 1e-9);
    EXPECT_EQ(&device.mixer(), mixer.get());
}
