// The main scene's sounds: made off the game thread and kept as 16-bit, the songs only once
// their room opens, and a song asked for plays the moment it is made.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipMaker.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/start/ZvuciSve.h"
#include "game/ui/glavniEkran.h"
#include "scenes/Scenes.h"
#include "scenes/main/sounds/Zvuci.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

bool readySoon(const AudioClip& clip) {
    for (int i = 0; i < 5000 && !clip.ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return clip.ready();
}

}  // namespace

TEST(SoundBank, TheSceneQueuesItsSoundsAndTheSongsWaitForTheirRoom) {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    scenes::registerAll(e);
    support::laterLaunch(e);
    if (scenes::bankaNapravljena()) GTEST_SKIP() << "an earlier test of this run built the scene";
    // With the maker held, whatever is ready after the build was made by the build itself.
    ClipMaker::shared().hold(true);
    e.scenes().load("glavna");
    drive.frames(2);
    auto* glavni = e.findObjectOfType<glavniEkran>();
    auto* zvuci = e.findObjectOfType<ZvuciSve>();
    ASSERT_TRUE(glavni && zvuci);
    ASSERT_EQ(zvuci->Zvuci.size(), 34u);
    ASSERT_EQ(glavni->Pesmica.size(), 6u);
    std::vector<std::shared_ptr<const AudioClip>> pesme;
    for (auto& p : glavni->Pesmica) pesme.push_back(p->clip);
    for (const auto& p : pesme) {
        ASSERT_TRUE(p);
        if (p->ready()) GTEST_SKIP() << "an earlier test of this run opened the songs room";
    }

    // The build made no sound: it queued them all, and the maker's thread makes them.
    for (auto& z : zvuci->Zvuci) {
        ASSERT_TRUE(z->clip);
        if (z->clip->ready()) ClipMaker::shared().hold(false);
        ASSERT_FALSE(z->clip->ready()) << z->clip->name() << " was made while the scene was built";
    }
    ClipMaker::shared().hold(false);
    for (auto& z : zvuci->Zvuci) {
        ASSERT_TRUE(z->clip);
        EXPECT_EQ(z->clip->format(), AudioClip::Format::Pcm16) << z->clip->name();
        EXPECT_TRUE(readySoon(*z->clip)) << z->clip->name();
        EXPECT_GT(z->clip->frames(), 0) << z->clip->name();
    }
    // Then it has nothing left to do: the songs were never queued, yet their lengths are known.
    for (int i = 0; i < 1000 && ClipMaker::shared().queued() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const auto& p : pesme) {
        EXPECT_FALSE(p->ready()) << p->name();
        EXPECT_GT(p->lengthSeconds(), 10.0) << p->name();
    }

    // Opening the room starts the first song of the playlist and has all six made.
    std::string why;
    ASSERT_TRUE(drive.tap("PlayMusicDugme", &why)) << why;
    drive.advance(1.0);
    ASSERT_EQ(glavni->trenutna(), 6);
    EXPECT_EQ(glavni->pesma(), 1);
    EXPECT_TRUE(glavni->Pesmica[1]->isPlaying());
    EXPECT_TRUE(pesme[1]->ready());  // a headless run waits for what it plays
    for (const auto& p : pesme) {
        ASSERT_TRUE(readySoon(*p)) << p->name();
        EXPECT_EQ(p->format(), AudioClip::Format::Pcm16);
    }
}
