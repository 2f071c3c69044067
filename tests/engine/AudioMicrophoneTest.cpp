// Recording through the microphone into a fixed-length clip, and the permission to record.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/FakeMicrophone.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SignalMeter.h"

using namespace engine;

namespace {

// Records from a FakeMicrophone that is stepped by hand, then measures what landed in the clip
// that start() handed back. The clip exists at its full length from the start and fills as
// update() passes time, so a test steps the microphone between start() and reading samples.
// SignalMeter tells tone from silence, and a Mixer plays one recording back. The permission test
// builds its own microphones, because the helper here returns one that is already allowed to
// record and that hears a 440 Hz tone.
FakeMicrophone grantedMicrophone(std::vector<FakeMicrophone::Device> devices = {{"Fake Microphone", 0, 0}}) {
    FakeMicrophone mic(std::move(devices));
    mic.setPermissionGranted(true);
    mic.setGenerator([](double t) { return 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * t)); });
    return mic;
}

// Passes recorded time in steps of 1/60 s without sleeping: 60 frames are one second, 90 are a
// second and a half.
void runFrames(Microphone& mic, int frames) {
    for (int i = 0; i < frames; ++i) mic.update(1.0 / 60.0);
}

}  // namespace

TEST(AudioMicrophone, RecordingPlayedBackAtPitchTwoIsTwiceAsShortAndAnOctaveUp) {
    FakeMicrophone mic = grantedMicrophone();
    std::string error;
    auto clip = mic.start("", false, 2, 44100, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_TRUE(mic.isRecording("Fake Microphone"));
    runFrames(mic, 60);  // one second of speaking
    // Sixty steps of 735 frames come to exactly 44100, so no frame may be lost or doubled between
    // updates.
    EXPECT_EQ(mic.position(""), 44100);
    mic.end("");
    EXPECT_FALSE(mic.isRecording(""));
    runFrames(mic, 30);  // nothing more is written once ended
    EXPECT_EQ(mic.position(""), 44100);

    // The clip keeps its full fixed length: one second of tone, then silence.
    ASSERT_EQ(clip->frames(), 2 * 44100);
    std::span<const float> heard(clip->samples().data(), 44100);
    EXPECT_NEAR(SignalMeter::dominantFrequency(heard, 44100), 440.0, 2.0);
    // Compared with exactly zero: the second half lies past the recording position, so nothing was
    // written there.
    EXPECT_EQ(SignalMeter::peak(std::span(clip->samples()).subspan(44100)), 0.0f);

    Mixer mixer;
    VoiceId id = mixer.play(clip, 1.0f, 2.0f);
    std::vector<float> out(static_cast<size_t>(1.2 * 44100));
    // 52920 frames are mixed in blocks of 1024, the last one only 696 long, hence the min().
    for (size_t f = 0; f < out.size(); f += 1024)
        mixer.mix(out.data() + f, static_cast<int>(std::min<size_t>(1024, out.size() - f)), 44100, 1);
    size_t lastSound = 0;
    for (size_t i = 0; i < out.size(); ++i)
        if (std::fabs(out[i]) > 1e-4f) lastSound = i;
    // At pitch 2 the 44100 frames of tone are used up in 22050 output frames, which is 0.5 s.
    EXPECT_NEAR(lastSound / 44100.0, 0.5, 0.002);  // the 1 s of speech lasts 0.5 s
    // 20000 frames stay inside the 22050 that sound, so the silence after them does not blur the
    // measurement.
    EXPECT_NEAR(SignalMeter::dominantFrequency(std::span(out.data(), 20000), 44100), 880.0, 2.0);
    EXPECT_FALSE(mixer.isPlaying(id));

    // The whole 2 s clip, silence included, is over after 1 s.
    VoiceId again = mixer.play(clip, 1.0f, 2.0f);
    // 0.99 s at pitch 2 reaches 1.98 s of the 2 s clip; 0.02 s more would reach 2.02 s, past its
    // end.
    mixer.advance(0.99);
    EXPECT_TRUE(mixer.isPlaying(again));
    mixer.advance(0.02);
    EXPECT_FALSE(mixer.isPlaying(again));
}

TEST(AudioMicrophone, RecordsASuppliedClipResampledToTheAskedRate) {
    FakeMicrophone mic = grantedMicrophone();
    std::vector<float> tone(48000);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 300.0 * i / 48000));
    // The supplied clip takes the place of the 440 Hz generator that the helper installed.
    mic.setSource(AudioClip::make("voice", 48000, 1, std::move(tone)));
    auto clip = mic.start("", false, 3, 16000);
    ASSERT_TRUE(clip);
    runFrames(mic, 90);
    EXPECT_EQ(clip->sampleRate(), 16000);
    EXPECT_NEAR(SignalMeter::dominantFrequency(std::span(clip->samples().data(), 16000), 16000), 300.0, 2.0);
    // Starts 100 frames after the voice ends at frame 16000, which leaves room for the resampler's
    // edge.
    EXPECT_EQ(SignalMeter::peak(std::span(clip->samples()).subspan(16100, 8000)), 0.0f);  // the voice lasted 1 s
}

TEST(AudioMicrophone, LoopingRecordingWrapsAndAFullOneStops) {
    FakeMicrophone mic = grantedMicrophone();
    auto looping = mic.start("", true, 1, 8000);
    ASSERT_TRUE(looping);
    runFrames(mic, 90);
    EXPECT_TRUE(mic.isRecording(""));
    // 1.5 s at 8000 Hz is 12000 frames; less one full lap of 8000, the position is 4000.
    EXPECT_EQ(mic.position(""), 4000);

    auto once = mic.start("", false, 1, 8000);  // restarting ends the looping recording
    ASSERT_TRUE(once);
    // A restart hands out a new clip, so whoever holds the first one does not see it overwritten.
    EXPECT_NE(once, looping);
    runFrames(mic, 90);
    EXPECT_FALSE(mic.isRecording(""));
    // A full recording stops by itself and reports its length as the position; it does not wrap to
    // 0.
    EXPECT_EQ(mic.position(""), 8000);
    EXPECT_EQ(once->frames(), 8000);
}

TEST(AudioMicrophone, DevicesFrequencyRangesAndBadArguments) {
    // The two numbers are the lowest and highest rate; 0 and 0 set no limit, so "Headset" accepts
    // 44100 below.
    FakeMicrophone mic = grantedMicrophone({{"Built-in", 8000, 16000}, {"Headset", 0, 0}});
    EXPECT_EQ(mic.devices(), (std::vector<std::string>{"Built-in", "Headset"}));
    int lo = -1, hi = -1;
    EXPECT_TRUE(mic.frequencyCaps("Built-in", lo, hi));
    EXPECT_EQ(lo, 8000);
    EXPECT_EQ(hi, 16000);
    EXPECT_TRUE(mic.frequencyCaps("Headset", lo, hi));
    EXPECT_EQ(hi, 0);
    EXPECT_FALSE(mic.frequencyCaps("Nope", lo, hi));

    EXPECT_TRUE(mic.start("Built-in", false, 300, 16000));
    EXPECT_TRUE(mic.start("Headset", false, 1, 44100));
    struct Case {
        const char* device;
        int length, frequency;
        const char* reason;
    } cases[] = {{"Nope", 1, 8000, "no microphone named"},
                 {"Built-in", 1, 44100, "outside the device's 8000 to 16000"},
                 {"Headset", 0, 44100, "length 0"},
                 {"Headset", 3601, 44100, "length 3601"},
                 {"Headset", 1, 0, "frequency 0"}};
    // A refused start returns no clip and puts the reason in the error text; only a fragment is
    // matched, so the wording around it may change.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(mic.start(c.device, false, c.length, c.frequency, &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got \"" << error << "\"";
    }
}

TEST(AudioMicrophone, PermissionGrantedOrRefusedAndNoRecordingWithoutIt) {
    for (bool grant : {true, false}) {
        FakeMicrophone mic;
        // Sets only what a later request will be answered; it grants nothing, so hasPermission()
        // is still false.
        mic.setPermissionAnswer(grant);
        EXPECT_FALSE(mic.hasPermission());
        std::string error;
        EXPECT_FALSE(mic.start("", false, 1, 8000, &error));
        EXPECT_NE(error.find(std::string(Microphone::kRecordAudioPermission)), std::string::npos) << error;

        EXPECT_EQ(mic.requestPermission(), grant);
        EXPECT_EQ(mic.hasPermission(), grant);
        // Still one: the start() that failed above did not ask for permission on its own.
        EXPECT_EQ(mic.permissionRequests(), 1);
        EXPECT_EQ(static_cast<bool>(mic.start("", false, 1, 8000)), grant) << "granted " << grant;
    }
    // Taken back in the settings: a later request that is refused keeps it refused.
    FakeMicrophone mic;
    mic.setPermissionGranted(true);
    mic.setPermissionGranted(false);
    mic.setPermissionAnswer(false);
    EXPECT_FALSE(mic.requestPermission());
    EXPECT_FALSE(mic.start("", false, 1, 8000));
}
