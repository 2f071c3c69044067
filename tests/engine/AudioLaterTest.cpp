// Clips made later, off the game thread: when they are made and by whom, what they hold, and
// how a source asked to play one before it is ready behaves, waiting or in real time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipMaker.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/PianoSampler.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// A maker of a rising ramp of `frames` frames at 8 kHz that counts its calls.
AudioClip::Maker ramp(int64_t frames, std::atomic<int>* calls = nullptr, int rate = 8000) {
    return [frames, calls, rate] {
        if (calls) ++*calls;
        std::vector<float> s(static_cast<size_t>(frames));
        for (size_t i = 0; i < s.size(); ++i) s[i] = -1.0f + 2.0f * float(i) / float(frames);
        return AudioClip::make("ramp", rate, 1, std::move(s));
    };
}

// Waits (a bounded while) for another thread to make `clip`.
bool readySoon(const AudioClip& clip) {
    for (int i = 0; i < 2000 && !clip.ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return clip.ready();
}

}  // namespace

TEST(AudioLater, MadeOnceOnTheMakersThreadOrByWhoeverWaitsFirst) {
    std::atomic<int> calls{0};
    auto queued = AudioClip::later("ramp", 8000, 1, ramp(800, &calls));
    ASSERT_TRUE(queued);
    EXPECT_FALSE(queued->ready());
    EXPECT_EQ(queued->frames(), 0);  // no length given: none until made
    EXPECT_TRUE(queued->samples().empty());
    queued->prepare();
    ASSERT_TRUE(readySoon(*queued));
    EXPECT_EQ(queued->frames(), 800);
    EXPECT_EQ(calls.load(), 1);

    // Never queued: the first thread to wait makes it, the others wait for that one.
    calls = 0;
    auto asked = AudioClip::later("ramp", 8000, 1, ramp(20000, &calls));
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i) waiters.emplace_back([&] { asked->waitUntilReady(); });
    for (auto& t : waiters) t.join();
    EXPECT_TRUE(asked->ready());
    EXPECT_EQ(calls.load(), 1);
    asked->prepare();  // ready already: nothing more is made
    EXPECT_FALSE(asked->makeIfPending());
    EXPECT_EQ(calls.load(), 1);

    // The maker's thread runs on time nobody else wants: a thread waiting for a clip it is at
    // makes the clip itself rather than wait behind it.
    struct Flags {
        std::atomic<int> calls{0};
        std::atomic<bool> release{false}, started{false}, workerDone{false};
    };
    auto f = std::make_shared<Flags>();  // shared: the maker's thread may still be in the maker
    auto stuck = AudioClip::later("stuck", 8000, 1, [f]() -> std::shared_ptr<const AudioClip> {
        if (++f->calls == 1) {
            f->started = true;
            while (!f->release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            f->workerDone = true;
            return nullptr;  // would be silence: the waiter's sound must be the one kept
        }
        return ramp(300)();
    });
    stuck->prepare(true);
    for (int i = 0; i < 2000 && !f->started; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(f->started);
    stuck->waitUntilReady();
    EXPECT_EQ(stuck->frames(), 300);
    f->release = true;
    for (int i = 0; i < 2000 && !f->workerDone; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(stuck->frames(), 300);  // the maker's late silence did not replace it
    EXPECT_EQ(f->calls.load(), 2);
}

TEST(AudioLater, HeldAsSixteenBitsWithTheLengthItWasGiven) {
    struct Case {
        const char* what;
        int64_t made, given, expected;
    };
    const Case cases[] = {
        {"no length given", 1000, -1, 1000},
        {"as given", 1000, 1000, 1000},
        {"made longer: cut", 1200, 1000, 1000},
        {"made shorter: padded with silence", 800, 1000, 1000},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::later("ramp", 8000, 1, ramp(c.made), c.given);
        if (c.given >= 0) {
            EXPECT_EQ(clip->frames(), c.given) << c.what;  // known before it is made
        }
        clip->waitUntilReady();
        EXPECT_EQ(clip->format(), AudioClip::Format::Pcm16) << c.what;
        ASSERT_EQ(clip->frames(), c.expected) << c.what;
        EXPECT_EQ(clip->sampleBytes(), size_t(c.expected) * 2) << c.what;
        auto want = ramp(c.made)();
        for (int64_t i = 0; i < c.expected; i += 97)
            EXPECT_NEAR(clip->sample(i, 0), i < c.made ? want->sample(i, 0) : 0.0f, 1.0f / 32767) << c.what << " frame " << i;
        EXPECT_EQ(clip->floats().size(), size_t(c.expected)) << c.what;
    }
}

TEST(AudioLater, AMakerThatFailsLeavesSilenceNotAnotherSound) {
    const std::pair<const char*, AudioClip::Maker> makers[] = {
        {"null", [] { return std::shared_ptr<const AudioClip>(); }},
        {"another rate", ramp(500, nullptr, 22050)},
        {"stereo", [] { return AudioClip::make("st", 8000, 2, std::vector<float>(1000, 0.5f)); }},
        {"throws", []() -> std::shared_ptr<const AudioClip> { throw std::runtime_error("no"); }},
    };
    for (const auto& [what, make] : makers) {
        auto unknown = AudioClip::later("x", 8000, 1, make);
        unknown->waitUntilReady();
        EXPECT_TRUE(unknown->ready()) << what;
        EXPECT_EQ(unknown->frames(), 0) << what;
        auto known = AudioClip::later("x", 8000, 1, make, 400);
        known->waitUntilReady();
        ASSERT_EQ(known->frames(), 400) << what;
        for (float s : known->floats()) ASSERT_EQ(s, 0.0f) << what;
    }
    EXPECT_EQ(AudioClip::later("x", 0, 1, ramp(10)), nullptr);
    EXPECT_EQ(AudioClip::later("x", 8000, 3, ramp(10)), nullptr);
    EXPECT_EQ(AudioClip::later("x", 8000, 1, nullptr), nullptr);
}

TEST(AudioLater, TheMixerPlaysSixteenBitClipsAsItPlaysFloats) {
    std::vector<float> s(4000);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.6f * float(std::sin(0.03 * double(i)));
    auto asFloat = AudioClip::make("f", 8000, 1, s);
    auto as16 = AudioClip::makePcm16("p", 8000, 1, s);
    Mixer a, b;
    a.play(asFloat, 0.8f, 1.3f);
    b.play(as16, 0.8f, 1.3f);
    std::vector<float> outA(2 * 2000), outB(2 * 2000);
    a.mix(outA.data(), 2000, 11025, 2);
    b.mix(outB.data(), 2000, 11025, 2);
    for (size_t i = 0; i < outA.size(); ++i) ASSERT_NEAR(outA[i], outB[i], 1.0f / 32767) << i;
}

namespace {

struct LaterSource : ::testing::Test {
    Engine e;
    AudioSource* src = nullptr;
    std::atomic<int> calls{0};
    void SetUp() override { src = &e.createObject("Izvor").addComponent<AudioSource>(); }
    std::shared_ptr<AudioClip> unqueued(int64_t frames = 8000) {
        return AudioClip::later("ramp", 8000, 1, ramp(frames, &calls));
    }
};

}  // namespace

TEST_F(LaterSource, AHeadlessRunWaitsForTheClipAndPlaysItAtOnce) {
    ASSERT_TRUE(e.audio().waitsForClips());
    src->clip = unqueued();
    src->play();
    EXPECT_TRUE(src->clip->ready());
    EXPECT_EQ(e.audio().mixer().voiceCount(), 1);
    e.run(0.5, 0.05f);
    EXPECT_NEAR(src->time(), 0.5, 1e-6);
}

TEST_F(LaterSource, InRealTimeItStartsWhenReadyAndIsSkippedWithALineWhenLate) {
    e.audio().setWaitForClips(false);
    // Played before it is made: it counts as playing, nothing sounds, the frame goes on.
    auto slow = unqueued();
    src->clip = slow;
    src->play();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(e.audio().mixer().voiceCount(), 0);
    ASSERT_TRUE(readySoon(*slow));  // asked for: the maker's thread makes it first
    e.step(0.05f);
    EXPECT_EQ(e.audio().mixer().voiceCount(), 1);
    EXPECT_EQ(e.log().count("skipped"), 0);

    // A one-shot that nobody can make in time is dropped, and says so.
    src->stop();
    auto never = AudioClip::later("never", 8000, 1, [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return std::shared_ptr<const AudioClip>();
    });
    std::thread busy([&] { never->waitUntilReady(); });  // the only one making it
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    src->playOneShot(never);
    EXPECT_TRUE(src->isPlaying());
    e.run(AudioSystem::kLateLimit + 0.1, 0.05f);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(e.log().contains("sound 'never' was not ready"));
    busy.join();
    e.step(0.05f);
    EXPECT_EQ(e.audio().mixer().voiceCount(), 0);  // not played when it came too late
}

TEST_F(LaterSource, StoppingOrDisablingCancelsAPlayStillWaiting) {
    e.audio().setWaitForClips(false);
    auto hold = std::make_shared<std::atomic<bool>>(true);
    auto slow = AudioClip::later("slow", 8000, 1, [hold] {
        while (*hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ramp(800)();
    });
    src->clip = slow;
    src->loop = true;
    src->play();
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    src->play();
    src->gameObject().setActive(false);
    *hold = false;
    ASSERT_TRUE(readySoon(*slow));
    e.step(0.05f);
    EXPECT_EQ(e.audio().mixer().voiceCount(), 0);
    src->gameObject().setActive(true);
    src->play();  // ready now: at once
    EXPECT_EQ(e.audio().mixer().voiceCount(), 1);
}

TEST(PianoSampler, AMelodysLengthIsKnownWithoutMakingIt) {
    PianoSampler piano(22050);
    using N = MelodyNote;
    const std::vector<std::vector<N>> melodies = {
        {{60, 0.5}, {64, 0.5}, {67, 1.0}},
        {{72, 0.1}, {-1, 2.0}},             // a long rest at the end
        {{200, 0.3}, {60, 0.2}, {5, 0.1}},  // notes outside the piano take their time
        {{48, 3.0}, {50, 0.05}},           // the last note's tail rings past the end
        {},
    };
    for (const auto& m : melodies) EXPECT_EQ(piano.melodyFrames(m), piano.melody(m)->frames()) << m.size() << " notes";
}
