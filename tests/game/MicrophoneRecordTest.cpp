// Listen and repeat: the record button's engine path, from permission to the cat's raised voice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/FakeMicrophone.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SignalMeter.h"
#include "engine/audio/Wav.h"
#include "engine/core/Engine.h"
#include "game/pet/MicrophoneRecord.h"
#include "scenes/main/sounds/SoundKit.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// These tests drive a MicrophoneRecord component through press, recording and release, with a fake
// microphone, a null audio device and a hand-moved real clock in place of hardware. Each test that
// records calls build() first, because the pointers stay null until then, and sets the permission
// before StartRecording(). The engine then runs frames while the fake microphone delivers its
// source, and StopRecording() decides whether the AudioSource on the same object plays. The
// pointers only observe: the engine owns what they point to.
struct Snimanje : ::testing::Test {
    Engine e;
    FakeMicrophone* mic = nullptr;
    ManualRealClock* real = nullptr;
    MicrophoneRecord* rec = nullptr;
    AudioSource* src = nullptr;

    void build(std::vector<FakeMicrophone::Device> devices = {{"Mikrofon", 0, 0}}) {
        auto m = std::make_unique<FakeMicrophone>(devices);
        // Taken before the move, since the unique_ptr is null once ownership passes to the audio
        // system.
        mic = m.get();
        e.setAudio(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>(), std::move(m)));
        auto r = std::make_unique<ManualRealClock>();
        real = r.get();
        e.setRealClock(std::move(r));
        auto& o = e.createObject("Snimac");
        src = &o.addComponent<AudioSource>();
        rec = &o.addComponent<MicrophoneRecord>();
        e.step(1.0f / 60);
    }
};

}  // namespace

TEST_F(Snimanje, FirstPressAsksForThePermissionAndLaterPressesOnlySaySo) {
    build();
    mic->setPermissionGranted(false);
    mic->setPermissionAnswer(false);
    rec->StartRecording();
    EXPECT_FALSE(rec->isRecording);
    EXPECT_EQ(mic->permissionRequests(), 1);
    // The two presses must log different messages: the first raises the request, the second only
    // reports the refusal, so the request count stays at 1.
    EXPECT_TRUE(e.log().contains("首次点击已发起麦克风权限请求"));
    rec->StartRecording();
    EXPECT_EQ(mic->permissionRequests(), 1);
    EXPECT_TRUE(e.log().contains("麦克风权限仍未授权"));
    EXPECT_FALSE(mic->isRecording("Mikrofon"));
    rec->StopRecording();  // nothing was recording: nothing happens
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FALSE(e.log().contains("录制结束"));
}

TEST_F(Snimanje, RecordingRateFollowsTheDevicesRange) {
    struct Case { int min, max, rate; };
    // The wanted 44100 is clamped into the device's range: 8000..16000 lowers it to 16000 and
    // 48000..96000 raises it to 48000. A range of 0..0 sets no limit.
    for (auto c : {Case{0, 0, 44100}, Case{8000, 16000, 16000}, Case{48000, 96000, 48000}}) {
        Engine fresh;
        (void)fresh;
        EXPECT_EQ(MicrophoneRecord::frekvencijaZa(44100, c.min, c.max), c.rate) << c.min << ".." << c.max;
    }
    build({{"Uski", 8000, 16000}});
    mic->setPermissionGranted(true);
    rec->StartRecording();
    ASSERT_TRUE(rec->isRecording);
    ASSERT_TRUE(src->clip);
    EXPECT_EQ(src->clip->sampleRate(), 16000);
    EXPECT_NEAR(src->clip->lengthSeconds(), 300, 1e-6);  // the fixed 300 s clip while recording
}

TEST_F(Snimanje, PitchAtReleaseSweepsOnceASecond) {
    struct Case { double t; float pitch; };
    // Only the fraction of the second matters: pitch climbs from 1.5 at .0 to 2.0 at .5 and falls
    // back, so .25 and .75 both give 1.75.
    for (auto c : {Case{10.0, 1.5f}, Case{10.5, 2.0f}, Case{10.25, 1.75f}, Case{10.75, 1.75f}})
        EXPECT_NEAR(MicrophoneRecord::visinaZa(c.t), c.pitch, 1e-5) << c.t;
}

TEST_F(Snimanje, TheCatRepeatsASpokenPhraseHigherAndFaster) {
    build();
    mic->setPermissionGranted(true);
    // A phrase of speech: espeak-ng where it is installed, else a voice-like sound of the kit.
    std::shared_ptr<AudioClip> govor;
    {
        const support::TempDir folder("purr-voice");
        const std::filesystem::path wav = folder / "govor.wav";
        std::string cmd = "espeak-ng -w '" + wav.string() + "' 'hello kitty, who is a good cat' >/dev/null 2>&1";
        // A missing or failing command returns non-zero, which leaves govor null for the fallback
        // below.
        if (std::system(cmd.c_str()) == 0) govor = Wav::load(wav);
    }
    if (!govor) govor = scenes::SoundKit(44100).meow();
    ASSERT_TRUE(govor);
    mic->setSource(govor);

    rec->StartRecording();
    ASSERT_TRUE(rec->isRecording);
    e.run(govor->lengthSeconds() + 0.1, 1.0f / 60);
    // Release on a half second: pitch 2.0.
    double now = e.time().realtimeSinceStartup();
    // Rounding up first keeps the step positive: from 3.2 the clock moves 1.3 to 4.5, and from
    // exactly 4.0 it moves 0.5.
    real->advance(std::ceil(now) + 0.5 - now);
    rec->StopRecording();
    ASSERT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->pitch(), 2.0f, 1e-3);
    // Only the recorded part plays, not the rest of the 300 s clip.
    EXPECT_NEAR(src->clip->lengthSeconds(), govor->lengthSeconds() + 0.1, 0.1);

    // What comes out of the speaker: the mixer's output while the clip plays.
    const int rate = 44100;
    std::vector<float> out;
    std::vector<float> block(1024);
    // The cap is about 46 seconds of sound (2000 * 1024 / 44100), so a source that never stops
    // fails the length check instead of hanging the test.
    for (int i = 0; i < 2000 && src->isPlaying(); ++i) {
        e.audio().mixer().mix(block.data(), 1024, rate, 1);
        out.insert(out.end(), block.begin(), block.end());
    }
    // Measures from the first to the last sample above 0.02, so silence at either end, such as the
    // extra 0.1 s recorded, does not count. Pauses inside the phrase do, and an all-quiet signal
    // gives 0.
    auto sounding = [](const std::vector<float>& s) {
        size_t first = s.size(), last = 0;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::fabs(s[i]) > 0.02f) { first = std::min(first, i); last = i; }
        return first < s.size() ? double(last - first) : 0.0;
    };
    std::vector<float> in = SignalMeter::mono(*govor);
    double inSeconds = sounding(in) / govor->sampleRate();
    double outSeconds = sounding(out) / rate;
    EXPECT_NEAR(outSeconds, inSeconds / 2, inSeconds * 0.06);  // twice as fast
    double inCentre = SignalMeter::spectralCentroid(in, govor->sampleRate());
    double outCentre = SignalMeter::spectralCentroid(out, rate);
    // Comparing a ratio lets the check hold for either voice source; 1.7 to 2.3 passes.
    EXPECT_NEAR(outCentre / inCentre, 2.0, 0.3);  // an octave up
}

TEST_F(Snimanje, AMicrophoneThatDeliversNothingLeavesTheCatQuietAndSaysWhy) {
    build();
    mic->setPermissionGranted(true);
    mic->setStalled(true);
    rec->StartRecording();
    // A stalled microphone still starts normally, so the lack of sound shows only at release.
    ASSERT_TRUE(rec->isRecording);
    e.run(2.0, 1.0f / 60);
    rec->StopRecording();
    EXPECT_FALSE(rec->isRecording);
    EXPECT_FALSE(src->isPlaying());  // no five minutes of silent talking
    EXPECT_TRUE(e.log().contains("麦克风没有送来任何声音"));
    EXPECT_FALSE(e.log().contains("录制结束，播放录音..."));
}
