// Legacy clips played by name: keyframed position, rotation, scale and colour on an object or on
// a child by path, the clip's speed, loops, the end of a clip, unknown names and templates.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;

namespace {

constexpr float kDt = 0.25f;  // exact in binary

// Over one second: x 0 -> 2, rotation about z 0 -> 90, scale 1 -> 3, alpha 1 -> 0.
std::shared_ptr<AnimationClip> pomak(const std::string& ime = "Pomak", bool petlja = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = ime;
    c->loop = petlja;
    c->curve(AnimProperty::PositionX, {{1, 2}, {0, 0}});  // keys in any order
    c->curve(AnimProperty::RotationZ, {{0, 0}, {1, 90}});
    c->uniformScale({{0, 1}, {1, 3}});
    c->curve(AnimProperty::ColorA, {{0, 1}, {1, 0}});
    return c;
}

struct Klip : ::testing::Test {
    Engine e;
    GameObject* o = nullptr;
    Animation* anim = nullptr;
    ShapeRenderer* slika = nullptr;
    void SetUp() override {
        o = &e.createObject("Dugme");
        slika = &o->addComponent<ShapeRenderer>();
        anim = &o->addComponent<Animation>();
        anim->addClip(pomak());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.step(kDt);
    }
    // Where the clip has put the object, `u` of the way through.
    void naPolozaju(float u) {
        SCOPED_TRACE(u);
        EXPECT_NEAR(o->localPosition().x, 2 * u, 1e-5);
        EXPECT_NEAR(o->localEulerAngles().z, 90 * u, 1e-3);
        EXPECT_NEAR(o->localScale().x, 1 + 2 * u, 1e-5);
        EXPECT_NEAR(o->localScale().y, 1 + 2 * u, 1e-5);
        EXPECT_NEAR(o->localScale().z, 1 + 2 * u, 1e-5);
        EXPECT_NEAR(slika->color.a, 1 - u, 1e-5);
    }
};

}  // namespace

TEST_F(Klip, AClipPlayedByNameDrivesItsKeysBetweenFrames) {
    EXPECT_FLOAT_EQ(pomak()->length, 1.0f);  // the last key
    o->setLocalPosition({5, 7, 0});
    ASSERT_TRUE(anim->play("Pomak"));
    EXPECT_TRUE(anim->isPlaying("Pomak"));
    naPolozaju(0);  // the first frame shows at once
    EXPECT_FLOAT_EQ(o->localPosition().y, 7);  // only the keyed axis moves
    frames(1);
    naPolozaju(0.25f);
    frames(2);
    naPolozaju(0.75f);
    EXPECT_FLOAT_EQ(anim->time(), 0.75f);
    EXPECT_FLOAT_EQ(slika->color.r, 1);  // the other channels keep the renderer's tint
}

TEST_F(Klip, PastItsEndAClipHoldsTheLastFrameAndStops) {
    anim->play("Pomak");
    frames(3);
    EXPECT_TRUE(anim->isPlaying());
    frames(3);  // 1.5 s of a 1 s clip
    naPolozaju(1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->isPlaying("Pomak"));
    // Stopped, it no longer moves the object.
    o->setLocalPosition({-1, 0, 0});
    frames(2);
    EXPECT_FLOAT_EQ(o->localPosition().x, -1);
}

TEST_F(Klip, ALoopingClipStartsOverAtItsEnd) {
    anim->addClip(pomak("Krug", true));
    anim->play("Krug");
    frames(5);  // 1.25 s
    EXPECT_TRUE(anim->isPlaying("Krug"));
    naPolozaju(0.25f);
    frames(6);  // 2.75 s
    EXPECT_TRUE(anim->isPlaying("Krug"));
    naPolozaju(0.75f);
}

TEST_F(Klip, TheClipsSpeedScalesItsTime) {
    ASSERT_TRUE(anim->play("Pomak", 2.0f));
    EXPECT_FLOAT_EQ(anim->speed("Pomak"), 2.0f);
    frames(1);
    naPolozaju(0.5f);
    frames(2);
    naPolozaju(1);
    EXPECT_FALSE(anim->isPlaying());
    // The speed stays with the clip for the next plain play.
    anim->play("Pomak");
    frames(1);
    naPolozaju(0.5f);
    anim->setSpeed("Pomak", 0.5f);
    frames(2);
    naPolozaju(0.75f);
}

TEST_F(Klip, PlayingAgainStartsFromTheBeginning) {
    anim->play("Pomak");
    frames(3);
    anim->play("Pomak");
    EXPECT_FLOAT_EQ(anim->time(), 0);
    naPolozaju(0);
    frames(1);
    naPolozaju(0.25f);
}

TEST_F(Klip, AnUnknownNameIsReportedAndTheClipThatPlaysGoesOn) {
    anim->play("Pomak");
    frames(1);
    EXPECT_FALSE(anim->hasClip("Nema"));
    EXPECT_FALSE(anim->play("Nema"));
    EXPECT_FALSE(anim->play("Nema", 3.0f));
    EXPECT_EQ(e.log().count("The animation state Nema could not be played because it couldn't be found!"), 2u);
    EXPECT_FLOAT_EQ(anim->speed("Nema"), 0);
    EXPECT_TRUE(anim->isPlaying("Pomak"));
    frames(1);
    naPolozaju(0.5f);
}

TEST_F(Klip, ACurveWithAPathMovesOnlyThatChildAndAMissingChildIsSkipped) {
    GameObject& ruka = e.createObject("Ruka", o);
    e.createObject("Prst", &ruka);
    auto c = std::make_shared<AnimationClip>();
    c->name = "Mahni";
    c->curve(AnimProperty::PositionY, {{0, 0}, {1, 1}}, "Ruka/Prst");
    c->curve(AnimProperty::PositionY, {{0, 0}, {1, 5}}, "Noga");  // no such child
    c->curve(AnimProperty::ScaleX, {{0, 1}, {1, 2}});
    anim->addClip(c);
    anim->play("Mahni");
    frames(2);
    GameObject* prst = o->findChild("Ruka/Prst");
    ASSERT_NE(prst, nullptr);
    EXPECT_NEAR(prst->localPosition().y, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(ruka.localPosition().y, 0);
    EXPECT_FLOAT_EQ(o->localPosition().y, 0);
    EXPECT_NEAR(o->localScale().x, 1.5f, 1e-5);
}

TEST_F(Klip, ARotationKeyOnOneAxisKeepsTheOthers) {
    o->setLocalEulerAngles({0, 0, 30});
    auto c = std::make_shared<AnimationClip>();
    c->name = "Okret";
    c->curve(AnimProperty::RotationY, {{0, 0}, {1, 40}});
    anim->addClip(c);
    anim->play("Okret");
    frames(2);
    const Vec3 ugao = o->localEulerAngles();
    EXPECT_NEAR(ugao.x, 0, 1e-3);
    EXPECT_NEAR(ugao.y, 20, 1e-3);
    EXPECT_NEAR(ugao.z, 30, 1e-3);
}

TEST_F(Klip, AClipSetToPlayAutomaticallyStartsWhenTheObjectShows) {
    o->setActive(false);
    anim->playAutomatically = "Pomak";
    EXPECT_FALSE(anim->isPlaying());
    o->setActive(true);
    EXPECT_TRUE(anim->isPlaying("Pomak"));
    frames(1);
    naPolozaju(0.25f);
}

TEST_F(Klip, ACopyFromATemplatePlaysOnItsOwn) {
    GameObject& kopija = e.instantiate(*o);
    auto* anim2 = kopija.getComponent<Animation>();
    ASSERT_NE(anim2, nullptr);
    ASSERT_TRUE(anim2->hasClip("Pomak"));
    anim2->play("Pomak");
    frames(2);
    EXPECT_NEAR(kopija.localPosition().x, 1, 1e-5);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(o->localPosition().x, 0);
}

TEST(AnimationCurve, OutsideItsKeysACurveHoldsTheNearestAndAStepJumps) {
    AnimationCurve prazna{AnimProperty::PositionX, "", {}};
    EXPECT_FLOAT_EQ(prazna.evaluate(0.5f), 0);
    AnimationCurve k{AnimProperty::PositionX, "", {{0.5f, 2}, {1, 4}, {1, 8}, {2, 8}}};
    EXPECT_FLOAT_EQ(k.evaluate(-1), 2);
    EXPECT_FLOAT_EQ(k.evaluate(0.75f), 3);
    EXPECT_FLOAT_EQ(k.evaluate(1.5f), 8);  // two keys at one time: the later one holds after it
    EXPECT_FLOAT_EQ(k.evaluate(5), 8);
}

TEST(Animation, PressClipPlaysAtItsSpeedAndEndsAtRest) {
    Engine e;
    auto& b = e.createObject("DugmeKuhinja");
    auto& a = b.addComponent<Animation>();
    a.addClip(AnimationClip::buttonPress("click_Button"));
    EXPECT_FALSE(a.play("missing"));
    EXPECT_TRUE(e.log().contains("couldn't be found"));
    ASSERT_TRUE(a.play("click_Button", 2));
    e.run(0.125, 1.0f / 64);  // a quarter of the clip at double speed: the squash
    EXPECT_LT(b.localScale().x, 0.9f);
    e.run(0.4, 1.0f / 64);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(b.localScale().x, 1.0f);
}
