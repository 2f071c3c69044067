// The recording the host names is read only from the host's recordings folder, only up to what
// a recording can be, and decoded while the frames go on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Wav.h"
#include "engine/core/Engine.h"
#include "game/platform/AdManager.h"
#include "game/platform/Komunikacija.h"
#include "game/platform/_GameStart.h"
#include "host/TestHost.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct RecordingSource : ::testing::Test {
    support::TempDir root{"purr-recsrc"};
    fs::path recordings = root / "recordings", elsewhere = root / "elsewhere";
    Engine e;
    TestHost* host = nullptr;
    AdManager* ads = nullptr;

    void SetUp() override {
        AdManager::resetStatics();
        _GameStart::resetStatics();
        Komunikacija::resetStatics();
        fs::create_directories(recordings);
        fs::create_directories(elsewhere);
        host = &TestHost::install(e);
        host->setRecordingsFolder(recordings);
        ads = &AdManager::GetInstance(e);
    }
    void TearDown() override {
        AdManager::resetStatics();
        Komunikacija::resetStatics();
    }
    std::string wav(const fs::path& file, double seconds, int rate = 44100) {
        std::vector<float> s(size_t(seconds * rate));
        for (size_t i = 0; i < s.size(); ++i) s[i] = (i / 40) % 2 ? 0.3f : -0.3f;
        EXPECT_TRUE(Wav::save(*AudioClip::make("snimak", rate, 1, std::move(s)), file));
        return file.string();
    }
    void answer(const std::string& path) {
        host->answer("AndroidObj", "MicrophoneCallBack", path);
        e.step(0.01f);
    }
    AudioSource* source() { return ads->gameObject().getComponent<AudioSource>(); }
    // Frames until the playback started or failed.
    void untilSettled() {
        for (int i = 0; i < 3000 && ads->lastRecordSuccess && !(source() && source()->isPlaying()); ++i) {
            e.step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

}  // namespace

// Paths that lead out of the recordings folder, however they are spelled, are refused before
// anything is opened.
TEST_F(RecordingSource, PathsOutsideTheRecordingsFolderAreRefused) {
    const std::string outside = wav(elsewhere / "tuđi.wav", 0.1);
    fs::create_symlink(outside, recordings / "link.wav");
    const std::string cases[] = {
        outside,
        (recordings / ".." / "elsewhere" / "tuđi.wav").string(),
        (recordings / "link.wav").string(),
        "/etc/passwd",
        "/proc/self/environ",
    };
    for (const std::string& path : cases) {
        if (!fs::is_regular_file(path)) continue;  // a system without that file
        answer(path);
        EXPECT_FALSE(ads->lastRecordSuccess) << path;
        EXPECT_EQ(ads->lastRecordError, "录音文件不在录音文件夹中: " + path);
        EXPECT_FALSE(ads->TryPlayLastRecordedAudio()) << path;
    }
    EXPECT_EQ(source(), nullptr);

    // A recording of the folder is played.
    answer(wav(recordings / "moj.wav", 0.1));
    ASSERT_TRUE(ads->lastRecordSuccess) << ads->lastRecordError;
    ASSERT_TRUE(ads->TryPlayLastRecordedAudio());
    untilSettled();
    ASSERT_NE(source(), nullptr);
    EXPECT_TRUE(source()->isPlaying());
}

// The loader checks again, whoever set the path: a file elsewhere is not read.
TEST_F(RecordingSource, ThePlaybackItselfReadsOnlyFromTheFolder) {
    const std::string outside = wav(elsewhere / "a.wav", 0.1);
    ads->NotifyRecordResult(true, "", outside);
    ASSERT_TRUE(ads->TryPlayLastRecordedAudio());
    untilSettled();
    EXPECT_FALSE(ads->lastRecordSuccess);
    EXPECT_NE(ads->lastRecordError.find("not a recording"), std::string::npos) << ads->lastRecordError;
    EXPECT_TRUE(source() == nullptr || !source()->isPlaying());
}

// Larger than a 300 s recording can be, or holding more than 300 s of sound: refused, without
// reading the file into memory.
TEST_F(RecordingSource, WhatNoRecordingCanBeIsRefused) {
    const fs::path huge = recordings / "huge.wav";
    wav(huge, 0.01);
    fs::resize_file(huge, 1ull << 30);  // a 1 GiB file behind a WAV header (sparse)
    const fs::path long8k = recordings / "long.wav";
    wav(long8k, 301, 8000);  // small, but longer than any recording
    struct Case {
        fs::path file;
        const char* says;
    };
    for (const Case& c : {Case{huge, "larger than"}, Case{long8k, "longer than 300 s"}}) {
        answer(c.file.string());
        ASSERT_TRUE(ads->lastRecordSuccess) << c.file;
        ASSERT_TRUE(ads->TryPlayLastRecordedAudio());
        untilSettled();
        EXPECT_FALSE(ads->lastRecordSuccess) << c.file;
        EXPECT_NE(ads->lastRecordError.find(c.says), std::string::npos) << ads->lastRecordError;
    }
    EXPECT_TRUE(source() == nullptr || !source()->isPlaying());
}

// A long recording is decoded while the frames go on: the call returns at once and the sound
// starts a few frames later.
TEST_F(RecordingSource, ALongRecordingIsDecodedWhileFramesGoOn) {
    answer(wav(recordings / "dugo.wav", 200));
    ASSERT_TRUE(ads->TryPlayLastRecordedAudio());
    EXPECT_TRUE(source() == nullptr || source()->clip == nullptr);  // not decoded inside the call
    int frames = 0;
    while (ads->lastRecordSuccess && !(source() && source()->isPlaying()) && frames < 3000) {
        e.step(0.01f);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(source(), nullptr) << ads->lastRecordError;
    EXPECT_TRUE(source()->isPlaying());
    EXPECT_EQ(source()->clip->frames(), 200 * 44100);
    EXPECT_GE(frames, 1);
}
