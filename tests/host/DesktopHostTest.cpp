// The desktop host answering the game headless: start-up reports, channel and chest consent,
// the placeholder interstitial that blocks taps until it is closed, the placeholder video that
// grants once after its countdown, service screens, and the microphone recorded to WAV files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/FakeMicrophone.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/Wav.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/platform/AdManager.h"
#include "game/platform/Komunikacija.h"
#include "host/DesktopHost.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test its own engine, folder and fake microphone. The member order matters: dir is
// built from folder and drive from e. The raw pointers are borrowed, and those filled by start()
// are null until it runs.
struct Desk : ::testing::Test {
    support::GameStatics statike;
    support::TempDir folder{"purr-desk"};
    fs::path dir = folder / "snimci";  // made by the host when it first records
    Engine e;
    Driver drive{e};
    DesktopHost* host = nullptr;
    Komunikacija* kom = nullptr;
    AdManager* ads = nullptr;
    support::TapScreen* ekran = nullptr;
    FakeMicrophone* mic = nullptr;
    int granted = 0;

    void SetUp() override {
        auto m = std::make_unique<FakeMicrophone>();
        // The pointer is taken before the microphone is moved into the audio system, which owns it
        // from then on.
        mic = m.get();
        // A quarter second at 0.5 and then -0.5, so the sign of a recorded sample tells which part
        // of the recording it came from.
        mic->setGenerator([](double t) { return t < 0.25 ? 0.5f : -0.5f; });
        e.setAudio(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>(), std::move(m)));
    }
    // The game as far as the host sees it: a bridge, the ad manager and a screen with a button.
    void start(DesktopHostSettings s = {}) {
        s.recordDir = dir;
        host = &DesktopHost::install(e, s);
        support::mainCamera(e);
        e.createObject("DugmeKuhinja").addComponent<BoxCollider>();
        ekran = &e.createObject("Glavni").addComponent<support::TapScreen>();
        kom = &e.createObject("Komunikacija").addComponent<Komunikacija>();
        ads = &AdManager::GetInstance(e);
        // Lets the new objects and the host settle before the test acts.
        drive.frames(2);
    }
    // The callback counts rather than sets a flag, so a reward paid twice is noticed.
    void video() { ads->ShowVideo([this] { ++granted; }); }
    int clicks() const { return int(ekran->clicked.size()); }
};

}  // namespace

TEST_F(Desk, ReportsNetAndVideoOnceTheGameIsUp) {
    struct Case { bool network, video, imaNet, imaVideo; };
    // The last case has a video available but no network, and the game must then be told there is
    // no video either.
    for (auto c : {Case{true, true, true, true}, Case{true, false, true, false}, Case{false, true, false, false}}) {
        // The bridge's answers are statics, so without this a case could pass on values left by
        // the one before.
        support::resetGameStatics();
        Engine local;
        DesktopHostSettings s;
        s.network = c.network;
        s.videoAvailable = c.video;
        DesktopHost::install(local, s);
        local.step(0.01f);  // no bridge yet: nothing to tell
        local.createObject("Komunikacija").addComponent<Komunikacija>();
        // Several frames run so that the log count of one below also shows the report is not
        // repeated every frame.
        for (int i = 0; i < 3; ++i) local.step(0.01f);
        EXPECT_EQ(Komunikacija::ImaNet, c.imaNet);
        EXPECT_EQ(Komunikacija::imaVideoReklame, c.imaVideo);
        EXPECT_EQ(Komunikacija::imaAdMobVideo, c.imaVideo);
        EXPECT_EQ(local.log().count(c.imaNet ? " IMA INTERNET " : " NEMA INTERNET "), 1u);
    }
}

// As a phone remembers for an installed app: the first launch explains (the game's first
// microphone screen), a later one shows the second screen if the player says no, or grants.
TEST_F(Desk, AsksForTheMicrophoneOnceAnInstallThenAnswersFromWhatItRemembers) {
    // The marker file outlives each local engine, so the three cases act as successive launches of
    // one install and their order matters. The first finds no marker and explains, even though
    // permission is granted; the second finds it and reports the grant; the third finds it and
    // reports the refusal.
    const fs::path marker = folder / "microphone-asked";
    struct Case { bool grant; const char* expected; };
    for (auto c : {Case{true, "PrikaziPrviDijalog: microphone"}, Case{true, "ImaPermisiju: microphone"},
                   Case{false, "PrikaziDrugiDijalog: microphone"}}) {
        SCOPED_TRACE(c.expected);
        support::resetGameStatics();
        Engine local;
        DesktopHostSettings s;
        s.micPermission = c.grant;
        s.microphoneAskedMarker = marker;
        DesktopHost::install(local, s);
        local.createObject("Komunikacija").addComponent<Komunikacija>();
        for (int i = 0; i < 3; ++i) local.step(0.01f);
        EXPECT_TRUE(local.log().contains(c.expected));
        // Three frames ran, yet there is a single microphone answer per launch.
        EXPECT_EQ(local.log().count("microphone"), 1u);
        EXPECT_TRUE(fs::exists(marker));
    }
}

TEST_F(Desk, AnswersTheChannelAndChestConsentAtAdStartUp) {
    DesktopHostSettings s;
    s.channel = "Vivo";
    start(s);
    ads->initdata();
    // The answers to initdata() are checked after a frame, when "Vivo" has become
    // ChannelType::VIVO.
    drive.frames(1);
    EXPECT_EQ(AdManager::RuntimeChannel, ChannelType::VIVO);
    EXPECT_TRUE(AdManager::RuntimeAndroidFlag);

    std::string why;
    // An unknown method is reported through the return value and the reason string.
    EXPECT_FALSE(host->call("NoSuchMethod", &why));
    EXPECT_EQ(why, "the desktop host has no method 'NoSuchMethod'");
}

TEST_F(Desk, InterstitialBlocksTheGameUntilItsCloseButtonIsTapped) {
    start();
    // A tap that gets through first sets the count to 1, so a count still at 1 later means the ad
    // held the taps back.
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    EXPECT_EQ(clicks(), 1);

    ads->ShowYuanSheng(false);
    EXPECT_EQ(host->showing(), "AdPlaceholder");
    drive.frames(1);
    EXPECT_TRUE(Komunikacija::Chartboost);
    // tap() succeeds even though the button is covered, so its result does not show whether the
    // game reacted; clicks() does.
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    ASSERT_TRUE(drive.tap("AdPlaceholderPanel"));  // only the close button closes it
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(host->showing(), "AdPlaceholder");

    ASSERT_TRUE(drive.tap("AdPlaceholderClose"));
    EXPECT_EQ(host->showing(), "");
    // Read right after the closing tap. The 0.05 s allowance below covers the frame that follows.
    const double closedAt = e.time().realtimeSinceStartup();
    drive.frames(1);
    EXPECT_FALSE(Komunikacija::Chartboost);
    EXPECT_NEAR(kom->vremePrikazaReklame, closedAt, 0.05);  // "ReklamaPrikazana" restarted the 30 s gate
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    EXPECT_EQ(clicks(), 2);
}

TEST_F(Desk, InterstitialSurvivesASceneLoadAndTheBackKeyClosesIt) {
    start();
    // The new scene builds nothing, so a close button found after the load must belong to a screen
    // that outlived the old scene.
    e.scenes().add("jump", [](Engine&) {});
    ads->ShowYuanSheng(true);
    e.scenes().load("jump");
    drive.frames(2);
    EXPECT_EQ(host->showing(), "AdPlaceholder");
    ASSERT_NE(e.find("AdPlaceholderClose"), nullptr);
    ASSERT_TRUE(drive.key("back"));
    drive.frames(1);
    EXPECT_EQ(host->showing(), "");
    EXPECT_FALSE(Komunikacija::Chartboost);
}

TEST_F(Desk, RewardedVideoGrantsOnceWhenItsCountdownEnds) {
    start();
    video();
    EXPECT_EQ(host->showing(), "VideoPlaceholder");
    drive.frames(1);
    EXPECT_TRUE(Komunikacija::Chartboost);
    EXPECT_FLOAT_EQ(e.audio().masterVolume(), 0.0f);
    // The pointer is good only while the video screen is up, so it is not used after the countdown
    // ends.
    auto* countdown = e.find("VideoPlaceholderCountdown")->getComponent<TextMesh>();
    EXPECT_EQ(countdown->text, "Reward in 5 s");
    // About 4.5 of the 5 seconds are gone. The half second left is shown rounded up, as 1 s, and
    // the reward is not yet due.
    drive.advance(4.5);
    EXPECT_EQ(countdown->text, "Reward in 1 s");
    EXPECT_EQ(granted, 0);
    // Brings the total to about 5.1 s, just past the end: the reward is paid, the screen closes
    // and the sound returns.
    drive.advance(0.6);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(host->showing(), "");
    EXPECT_FALSE(Komunikacija::Chartboost);
    EXPECT_FLOAT_EQ(e.audio().masterVolume(), 1.0f);
    // Long enough for a second countdown to run out, had one been started.
    drive.advance(10);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(e.log().count("[AdManager] GameVideoCallBack()"), 1u);
}

TEST_F(Desk, RewardedVideoClosedEarlyGrantsNothing) {
    start();
    video();
    drive.advance(2);
    ASSERT_TRUE(drive.tap("VideoPlaceholderClose"));
    // With the 2 s before closing this makes 8 s, well past the 5 s countdown, so a countdown
    // still running after the close would show up as a grant.
    drive.advance(6);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(host->showing(), "");
    EXPECT_FALSE(Komunikacija::Chartboost);
    EXPECT_FLOAT_EQ(e.audio().masterVolume(), 1.0f);
}

TEST_F(Desk, WithAdsOffVideosGrantAtOnceAndInterstitialsShowNothing) {
    DesktopHostSettings s;
    s.ads = false;
    start(s);
    video();
    // With ads off the reward comes without any screen or countdown; a single frame is enough.
    drive.frames(1);
    EXPECT_EQ(granted, 1);
    ads->ShowYuanSheng(false);
    drive.frames(1);
    EXPECT_EQ(host->showing(), "");
    EXPECT_FALSE(Komunikacija::Chartboost);
}

TEST_F(Desk, WithoutAVideoNothingShowsAndNothingIsGranted) {
    DesktopHostSettings s;
    s.videoAvailable = false;
    start(s);
    video();
    // Longer than the 5 s countdown, so a video running unseen would have granted by now. Unlike
    // the case with ads off, a missing video pays nothing.
    drive.advance(6);
    EXPECT_EQ(host->showing(), "");
    EXPECT_EQ(granted, 0);
}

TEST_F(Desk, ServicePageIsAPlaceholderScreenOverTheGame) {
    start();
    ads->YinSi();
    EXPECT_EQ(host->showing(), "ServicePlaceholder");
    ads->ShowYuanSheng(false);  // one screen at a time
    EXPECT_EQ(host->showing(), "ServicePlaceholder");
    drive.frames(1);
    EXPECT_TRUE(Komunikacija::Chartboost);
    ASSERT_TRUE(drive.tap("ServicePlaceholderClose"));
    drive.frames(1);
    EXPECT_FALSE(Komunikacija::Chartboost);
    // Closing an interstitial writes the current time here, so the untouched -30 shows that
    // closing this page did not restart the gate.
    EXPECT_DOUBLE_EQ(kom->vremePrikazaReklame, -30);  // a service page is no ad
}

TEST_F(Desk, RecordsTheMicrophoneToAWavFileAndReportsItsPath) {
    start();
    int results = 0;
    ads->audioAction = [&] { ++results; };
    ads->MicrophoneStart();
    // Half a second covers both levels of the generator, a quarter second each.
    drive.advance(0.5);
    ads->MicrophoneStop();
    drive.frames(1);
    // Exactly one result must have arrived before the path and error fields are worth reading.
    ASSERT_EQ(results, 1);
    ASSERT_TRUE(ads->lastRecordSuccess) << ads->lastRecordError;
    fs::path file = ads->lastRecordedFilePath;
    EXPECT_TRUE(file.is_absolute());
    EXPECT_EQ(file.parent_path(), dir);
    auto clip = Wav::load(file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate(), 44100);
    // Half a second at 44100 Hz is 22050 samples. The margin of 736 is one frame at 60 per second,
    // 735 samples, plus one.
    EXPECT_NEAR(double(clip->frames()), 0.5 * 44100, 44100 / 60.0 + 1);  // what was heard, not the whole clip
    // Sample 100 lies about 2 ms in, where the generator gives 0.5; the one 100 before the end
    // lies in the -0.5 part. Together they show the recording kept both its start and its end.
    EXPECT_NEAR(clip->sample(100, 0), 0.5f, 1e-3);
    EXPECT_NEAR(clip->sample(clip->frames() - 100, 0), -0.5f, 1e-3);

    ASSERT_TRUE(ads->TryPlayLastRecordedAudio());
    // Decoded off the frame: it plays a few frames later.
    for (int i = 0; i < 2000 && ads->lastRecordSuccess && !ads->GetOrCreateRecordPlaybackSource().isPlaying(); ++i) {
        drive.frames(1);
        // Simulated frames take almost no real time, so the sleep gives the decoding time to
        // finish. The loop gives up after 2000 turns, or sooner if lastRecordSuccess turns false.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ads->GetOrCreateRecordPlaybackSource().isPlaying()) << ads->lastRecordError;
}

TEST_F(Desk, RecordingFailuresAnswerWithAnErrorOnce) {
    DesktopHostSettings s;
    s.micPermission = false;
    start(s);
    int results = 0;
    ads->audioAction = [&] { ++results; };
    // A stop without a start is still answered, with an error, and counts as the first result.
    ads->MicrophoneStop();  // nothing was started
    drive.frames(1);
    EXPECT_EQ(ads->lastRecordError, "no recording in progress");
    ads->MicrophoneStart();
    drive.frames(1);
    EXPECT_EQ(ads->lastRecordError, "microphone permission denied");
    ads->MicrophoneStop();  // the failed start was this recording's answer
    drive.frames(1);
    // Three calls give two results: the stray stop and the denied start. The last stop adds none.
    EXPECT_EQ(results, 2);
    EXPECT_FALSE(ads->lastRecordSuccess);
    // The folder is made only when recording really begins, so a refused start leaves nothing on
    // disk.
    EXPECT_FALSE(fs::exists(dir));
}
