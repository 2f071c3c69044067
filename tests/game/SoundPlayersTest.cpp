// The three sound players and the numbers sent to them.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/start/ZvuciMaster.h"
#include "game/start/ZvuciSkripta.h"
#include "game/start/ZvuciSve.h"

using namespace engine;

namespace {

// Builds a player under the given name, which `send` later uses to address it. Child i becomes
// entry i of `Zvuci`, so an index in a test picks a known source. Each clip is mono at 8000
// samples a second, so the default one second holds 8000 samples.
template <class Player>
Player& makePlayer(Engine& e, const std::string& name, int sources, float seconds = 1.0f) {
    auto& o = e.createObject(name);
    auto& p = o.addComponent<Player>();
    for (int i = 0; i < sources; ++i) {
        auto& child = e.createObject("Zvuk" + std::to_string(i), &o);
        auto& s = child.addComponent<AudioSource>();
        s.clip = AudioClip::make("z" + std::to_string(i), 8000, 1, std::vector<float>(size_t(8000 * seconds), 0.1f));
        p.Zvuci.push_back(&s);
    }
    return p;
}

}  // namespace

TEST(SoundPlayers, MainPlayerDoesNotRestartAPlayingSoundAndKeepsTheFlies) {
    Engine e;
    auto& z = makePlayer<ZvuciSve>(e, "ZvuciSve", 16);
    e.send("ZvuciSve", "PustiZvuk", 3);
    e.run(0.5, 0.05f);
    double pos = z.Zvuci[3]->time();
    EXPECT_GT(pos, 0.4);
    e.send("ZvuciSve", "PustiZvuk", 3);  // already playing: left alone
    EXPECT_NEAR(z.Zvuci[3]->time(), pos, 1e-6);
    // 0.5 s and 0.6 s add up to 1.1 s, past the end of the clip. Had the second send restarted it,
    // it would stand near 0.6 s and still play.
    e.run(0.6, 0.05f);
    EXPECT_FALSE(z.Zvuci[3]->isPlaying());  // a one-second clip has ended

    // The loop on 14 must outlast the general stop that silences 2, and ends only when stopped by
    // its own number. This is why the player needs more than 14 sources.
    z.PustiLoop(14);
    z.PustiZvuk(2);
    z.ZaustaviZvuk();
    EXPECT_TRUE(z.Zvuci[14]->isPlaying());
    EXPECT_FALSE(z.Zvuci[2]->isPlaying());
    z.ZaustaviLoop(14);
    EXPECT_FALSE(z.Zvuci[14]->isPlaying());
    z.PustiZvuk(99);  // beyond the list: a warning, nothing else
    EXPECT_TRUE(e.log().contains("nema zvuka broj 99"));
}

TEST(SoundPlayers, MastermindPlayerRestartsAndLogs) {
    Engine e;
    auto& z = makePlayer<ZvuciMaster>(e, "ZvuciMaster", 6);
    z.Zvuci[2]->setVolume(0.5f);
    e.send("ZvuciMaster", "PustiZvuk", 2);
    e.run(0.5, 0.05f);
    e.send("ZvuciMaster", "PustiZvuk", 2);
    // No step runs between the send and this check, so a restarted source reads about 0, while one
    // left alone would read about 0.5.
    EXPECT_LT(z.Zvuci[2]->time(), 0.01);
    EXPECT_EQ(e.log().count("pushtazvuk2 a volume je : 0.5"), 2u);
}

TEST(SoundPlayers, CrossScenePlayerPlaysOneAtATimeAndSurvivesLoads) {
    Engine e;
    e.scenes().add("a", [](Engine& en) { makePlayer<ZvuciSkripta>(en, "Muzika", 3); });
    // Scene b is empty, so a player found after loading it can only have been carried over from a.
    e.scenes().add("b", [](Engine&) {});
    e.scenes().load("a");
    e.step(0.01f);  // start() marks it to survive
    auto* z = e.find("Muzika")->getComponent<ZvuciSkripta>();
    z->PustiLoop(0);
    z->PustiZvuk(1);
    EXPECT_FALSE(z->Zvuci[0]->isPlaying());
    EXPECT_TRUE(z->Zvuci[1]->isPlaying());
    e.scenes().load("b");
    ASSERT_NE(e.find("Muzika"), nullptr);
    EXPECT_TRUE(z->Zvuci[1]->isPlaying());
    // Source 1 was started with PustiZvuk, not PustiLoop, yet this call stops it too.
    z->ZaustaviSveLoopove();
    EXPECT_FALSE(z->Zvuci[1]->isPlaying());
}
