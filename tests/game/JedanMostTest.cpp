// One bridge for the whole game: the start scene loaded again (from a mini-game's result panel)
// brings a second "Komunikacija", which counts the launch and gives way to the first.
#include <gtest/gtest.h>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "game/platform/Komunikacija.h"
#include "scenes/Scenes.h"
#include "support/GameStatics.h"

using namespace engine;

namespace {

int mostova(const Engine& e) {
    int n = 0;
    for (const auto& o : e.objects())
        if (o->name() == "Komunikacija" && !o->destroyed()) n += o->getComponent<Komunikacija>() ? 1 : 0;
    return n;
}

}  // namespace

TEST(JedanMost, AReloadedStartSceneLeavesTheFirstBridgeWithItsStateAndItsNewWiring) {
    support::GameStatics statike;
    Engine e;
    Driver drive(e);
    scenes::registerAll(e);
    e.scenes().load("prvaScena");
    drive.frames(1);
    auto* prvi = e.findAny("Komunikacija")->getComponent<Komunikacija>();
    Komunikacija::ImaNet = true;
    drive.advance(40);
    drive.host("Komunikacija", "ReklamaPrikazana", std::string("x"));  // an ad was just shown
    drive.frames(1);
    const double prikazana = prvi->vremePrikazaReklame;
    EXPECT_EQ(e.prefs().getInt("rate"), 1);

    e.scenes().load("jump");
    drive.frames(2);
    EXPECT_EQ(mostova(e), 1);
    e.scenes().load("prvaScena");  // as the result panel does
    drive.frames(2);
    EXPECT_EQ(mostova(e), 1);
    EXPECT_EQ(e.find("Komunikacija")->getComponent<Komunikacija>(), prvi);
    EXPECT_DOUBLE_EQ(prvi->vremePrikazaReklame, prikazana);
    EXPECT_EQ(e.prefs().getInt("rate"), 2);  // the reload counted as a launch
    EXPECT_EQ(e.prefs().getInt("sesija"), 2);

    // The first bridge now leads the new start scene on: its loader after 3 s, and the ad break
    // the continue button asks for, through the first bridge's 30 s gate.
    drive.advance(2.5);
    EXPECT_FALSE(e.findAny("Loader")->activeSelf());
    drive.advance(1);
    EXPECT_TRUE(e.findAny("Loader")->activeSelf());
    drive.advance(6);  // the loader's bar fills a frame a step
    ASSERT_TRUE(drive.tap("ContinueButton"));
    EXPECT_TRUE(e.log().contains("nije proslo 30 sec ulaz"));
    drive.advance(3);
    EXPECT_EQ(e.scenes().activeScene(), "glavna");
    EXPECT_EQ(mostova(e), 1);
}
