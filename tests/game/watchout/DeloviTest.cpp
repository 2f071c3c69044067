// Cat vs Dog's scene pieces on their own: only a big runner knocks a small one down, and only
// once; the end lines and the jump's end tell the controller a turn is over; the hit effect goes
// where it is sent.
#include <gtest/gtest.h>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/Time.h"
#include "game/minigames/watchout/PustiEfekat.h"
#include "game/minigames/watchout/SkriptaOpet.h"
#include "game/minigames/watchout/TriggerMali.h"
#include "game/minigames/watchout/ZavrshioSkok.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

struct WatchDelovi : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    support::Messages* kontrola = nullptr;
    support::Messages* efekat = nullptr;
    void SetUp() override {
        (void)e.physics();  // the solid world, as a scene's build makes it
        kontrola = &support::messages(e, "Kontrola", {"Poginuo", "KrajJedne"});
        efekat = &support::messages(e, "PustiEfekat", {"PustiEff"});
    }
    // A kinematic body with a box, named `ime`, at x.
    GameObject& telo(const std::string& ime, float x, bool okidac = false) {
        auto& o = e.createObject(ime);
        o.setPosition({x, 0, 0});
        o.addComponent<Rigidbody>().isKinematic = true;
        o.addComponent<BoxCollider>().isTrigger = okidac;
        return o;
    }
};

}  // namespace

TEST_F(WatchDelovi, OnlyABigRunnerKnocksTheSmallOneDownAndOnlyOnce) {
    auto& mali = telo("LeviMali", 0, true);
    auto& sprajt = e.createObject("Sprajt");
    auto& pao = e.createObject("Efekat");
    pao.setActive(false);
    auto& t = mali.addComponent<TriggerMali>();
    t.Sprajt = &sprajt;
    t.Efekat = &pao;
    auto& drugi = telo("DesniMali", 5);
    auto& veliki = telo("DesniVeliki", 5);
    drugi.setPosition({0.5f, 0, 0});
    drive.frames(3);
    EXPECT_TRUE(kontrola->empty()) << "another small runner is no danger";
    veliki.setPosition({0.5f, 0, 0});
    drive.frames(3);
    EXPECT_EQ(kontrola->texts(), (std::vector<std::string>{"Poginuo"}));
    ASSERT_EQ(efekat->size(), 1u);
    EXPECT_EQ(efekat->all()[0].arg.asObject(), &mali);
    EXPECT_TRUE(pao.activeSelf());
    EXPECT_FALSE(sprajt.activeSelf());
    // Touching again reports nothing more.
    veliki.setPosition({5, 0, 0});
    drive.frames(3);
    veliki.setPosition({0.5f, 0, 0});
    drive.frames(3);
    EXPECT_EQ(kontrola->size(), 1u);
}

TEST_F(WatchDelovi, AnEndLineAndAJumpsEndEachTellTheControllerTheTurnIsOver) {
    auto& linija = e.createObject("KrajDesno");
    linija.setPosition({3, 0, 0});
    auto& b = linija.addComponent<BoxCollider>();
    b.isTrigger = true;
    b.size = {0.3f, 10, 2};
    linija.addComponent<SkriptaOpet>();
    auto& trkac = telo("LeviVeliki", 0);
    drive.frames(2);
    EXPECT_TRUE(kontrola->empty());
    trkac.setPosition({2.8f, 0, 0});
    drive.frames(2);
    EXPECT_EQ(kontrola->texts(), (std::vector<std::string>{"KrajJedne"}));
    trkac.addComponent<ZavrshioSkok>();
    trkac.sendMessage("Hop");
    EXPECT_EQ(kontrola->count("KrajJedne"), 2);
}

TEST(WatchPustiEfekat, TheEffectGoesWhereTheHitWasAndPlaysFromTheStartEachTime) {
    support::GameStatics statike;
    Engine e;
    auto& o = e.createObject("PustiEfekat");
    auto& p = o.addComponent<PustiEfekat>();
    auto& prvo = e.createObject("Udarac");
    prvo.setParent(&o);
    prvo.setActive(false);
    auto& drugo = e.createObject("Drugo");
    drugo.setParent(&o);
    drugo.setActive(false);
    auto& mesto = e.createObject("Mali");
    mesto.setPosition({1.25f, -1.5f, 0});
    o.sendMessage("PustiEff", &mesto);
    EXPECT_TRUE(prvo.activeSelf());
    EXPECT_FALSE(drugo.activeSelf());
    EXPECT_EQ(prvo.position(), (Vec3{1.25f, -1.5f, 0}));
    p.PustiEff(nullptr);  // nothing to go to: nothing changes
    EXPECT_EQ(prvo.position(), (Vec3{1.25f, -1.5f, 0}));
}
