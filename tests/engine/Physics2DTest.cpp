// The flat world: bodies under gravity, trigger contacts as they begin and end (also for fast
// and teleported bodies, child colliders and ignored layers), and point queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Notes every contact its object hears, as "+Name" and "-Name".
struct Ear : Component {
    std::vector<std::string>* out = nullptr;
    std::string prefix;
    void onTriggerEnter2D(Collider2D& o) override { out->push_back(prefix + "+" + o.gameObject().name()); }
    void onTriggerExit2D(Collider2D& o) override { out->push_back(prefix + "-" + o.gameObject().name()); }
};

struct Flat : ::testing::Test {
    std::vector<std::string> heard;  // outlives the engine and what it tells as it goes
    Engine e;
    Physics2D& flat = e.physics().flat();

    void SetUp() override { flat.gravity = {0, -20}; }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) e.step(Time::fixedDeltaTime);
    }
    GameObject& at(const std::string& name, Vec2 p, GameObject* parent = nullptr) {
        auto& o = e.createObject(name, parent);
        o.setLocalPosition({p.x, p.y, 0});
        return o;
    }
    BoxCollider2D& box(GameObject& o, Vec2 size, bool trigger = true) {
        auto& b = o.addComponent<BoxCollider2D>();
        b.size = size;
        b.isTrigger = trigger;
        return b;
    }
    Ear& ear(GameObject& o, std::string prefix = "") {
        auto& x = o.addComponent<Ear>();
        x.out = &heard;
        x.prefix = std::move(prefix);
        return x;
    }
    // A falling body "Cat" with a 0.5 x 0.6 box.
    Rigidbody2D& cat(Vec2 p, Vec2 v = {}) {
        auto& o = at("Cat", p);
        box(o, {0.5f, 0.6f}, false);
        auto& b = o.addComponent<Rigidbody2D>();
        b.velocity = v;
        return b;
    }
};

}  // namespace

TEST_F(Flat, BodiesMoveByTheirKindAtEachFixedStep) {
    auto& fall = cat({0, 0}, {1, 0});
    auto& o = at("Lift", {0, 0});
    auto& lift = o.addComponent<Rigidbody2D>();
    lift.bodyType = Rigidbody2D::BodyType::Kinematic;
    lift.velocity = {0, 2};
    auto& held = at("Held", {0, 0}).addComponent<Rigidbody2D>();
    held.gravityScale = 0;
    held.velocity = {0, 3};
    auto& off = at("Off", {0, 0}).addComponent<Rigidbody2D>();
    off.simulated = false;
    off.velocity = {5, 5};

    step(10);
    // Semi-implicit Euler at 0.02 s: v after n steps is g n dt, y the sum of the v's times dt.
    EXPECT_NEAR(fall.velocity.y, -20 * 0.2f, 1e-4);
    EXPECT_NEAR(fall.gameObject().position().y, -20 * 0.02f * 0.02f * 55, 1e-4);
    EXPECT_NEAR(fall.gameObject().position().x, 0.2f, 1e-5);
    EXPECT_NEAR(lift.gameObject().position().y, 0.4f, 1e-5);  // no gravity on a kinematic body
    EXPECT_NEAR(held.gameObject().position().y, 0.6f, 1e-5);
    EXPECT_EQ(off.gameObject().position(), Vec3{});

    // Paused game time runs no step.
    e.time().setTimeScale(0);
    e.step(0.5f);
    EXPECT_NEAR(lift.gameObject().position().y, 0.4f, 1e-5);
}

TEST_F(Flat, AFallThroughATriggerEntersAndLeavesOnceOnBothSides) {
    auto& body = cat({0, 1}, {0, -5});
    ear(body.gameObject(), "cat");
    auto& plank = at("Plank", {0, 0});
    box(plank, {1, 0.1f});
    ear(plank, "plank");
    step(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"cat+Plank", "plank+Cat", "cat-Plank", "plank-Cat"}));
}

TEST_F(Flat, AFastBodyMeetsAThinTriggerWhereItFirstTouchesButATeleportDoesNotSweep) {
    struct Where : Component {
        float y = 0;
        float speed = 0;
        void onTriggerEnter2D(Collider2D&) override {
            y = gameObject().position().y;
            speed = gameObject().getComponent<Rigidbody2D>()->velocity.y;
            gameObject().getComponent<Rigidbody2D>()->velocity.y = 10;  // bounces back up
        }
    };
    auto& body = cat({0, 0.5f}, {0, -80});  // 1.6 units a step, far more than the plank and the box
    auto& where = body.gameObject().addComponent<Where>();
    box(at("Plank", {0, -0.5f}), {1, 0.02f});
    step();
    // The box's bottom (0.3 below its centre) meets the plank's top (-0.49) at y = -0.19: the
    // contact comes within one part of the move from there, and the rest of the step goes up.
    EXPECT_LE(where.y, -0.19f);
    EXPECT_GE(where.y, -0.19f - Physics2D::kNajveciPomak);
    EXPECT_LT(where.speed, -80);
    EXPECT_GT(body.gameObject().position().y, where.y);

    body.simulated = false;
    auto& still = cat({-3, 5});
    still.gravityScale = 0;
    ear(still.gameObject());
    box(at("Wall", {0, 5}), {0.1f, 1});
    still.gameObject().setPosition({3, 5, 0});  // across the wall in one go, as a screen wrap does
    step();
    EXPECT_TRUE(heard.empty());
}

TEST_F(Flat, ABodyTakenOutOfTheStepLeavesWhatItTouched) {
    auto& body = cat({0, 0});
    body.gravityScale = 0;
    ear(body.gameObject());
    box(at("Plank", {0, 0}), {1, 0.1f});
    step();
    body.simulated = false;
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"+Plank", "-Plank"}));
}

TEST_F(Flat, ChildCollidersSpeakForTheirBodyAndIgnoredLayersNeverTouch) {
    auto& body = cat({0, 0});
    body.gravityScale = 0;
    ear(body.gameObject(), "cat");
    auto& area = at("Area", {0, 0}, &body.gameObject());
    area.setLayer(8);
    area.addComponent<CircleCollider2D>().radius = 2;
    area.getComponent<CircleCollider2D>()->isTrigger = true;
    auto& bone = at("Bone", {1.5f, 0});
    bone.setLayer(9);
    box(bone, {0.2f, 0.2f});
    auto& plank = at("Plank", {0, -1.5f});
    plank.setLayer(10);
    box(plank, {1, 0.1f});
    flat.ignoreLayerCollision(8, 10);
    EXPECT_TRUE(flat.getIgnoreLayerCollision(10, 8));
    step();
    // The area hears the bone and tells the body; the plank is out of the box and off the area's layer.
    EXPECT_EQ(heard, (std::vector<std::string>{"cat+Bone"}));
    EXPECT_TRUE(flat.touching(*area.getComponent<CircleCollider2D>(), *bone.getComponent<BoxCollider2D>()));
}

TEST_F(Flat, ACallbackThatSwitchesTheBodyOffStopsItsOtherContactsOfThatStep) {
    struct Stopper : Component {
        int heard = 0;
        void onTriggerEnter2D(Collider2D&) override {
            ++heard;
            gameObject().getComponent<Rigidbody2D>()->simulated = false;
        }
    };
    auto& body = cat({0, 0});
    auto& s = body.gameObject().addComponent<Stopper>();
    box(at("Monster", {0.2f, 0}), {0.5f, 0.5f});
    box(at("Line", {-0.2f, 0}), {0.5f, 0.5f});
    step();
    EXPECT_EQ(s.heard, 1);
    // Switched back on: the contact it missed is still there, so it begins now.
    body.simulated = true;
    step();
    EXPECT_EQ(s.heard, 2);
}

TEST_F(Flat, PointQueriesFindTheNearestActiveShapeAndNoPickRayHitsThem) {
    auto& back = at("Back", {0, 0});
    back.setLocalPosition({0, 0, 1});
    box(back, {4, 4}, false);
    auto& front = at("Front", {0, 0});
    front.setLocalPosition({0, 0, -1});
    front.addComponent<CircleCollider2D>().radius = 0.5f;
    auto& hidden = at("Hidden", {0, 0});
    hidden.setLocalPosition({0, 0, -2});
    box(hidden, {1, 1});
    hidden.setActive(false);
    auto& scaled = at("Scaled", {5, 0});
    scaled.setLocalScale({2, 3, 1});
    box(scaled, {1, 1});

    EXPECT_EQ(flat.overlapPoint({0.3f, 0.3f})->gameObject().name(), "Front");
    EXPECT_EQ(flat.overlapPoint({0.4f, 0.4f})->gameObject().name(), "Back");  // outside the circle
    EXPECT_EQ(flat.overlapPointAll({0, 0}).size(), 2u);
    EXPECT_EQ(flat.overlapPoint({0, 0}, ~(1 << 0)), nullptr);
    EXPECT_NE(flat.overlapPoint({5.9f, 1.4f}), nullptr);
    EXPECT_EQ(flat.overlapPoint({6.1f, 0}), nullptr);
    RaycastHit hit;
    EXPECT_FALSE(e.physics().raycast(Vec3{0, 0, -10}, Vec3{0, 0, 1}, hit));
}

TEST(Shapes2D, BoxAndCircleTouchOnlyWhereTheyShareAPoint) {
    struct Case { Vec2 c; float r; bool touches; };
    const Bounds2D box{{-1, -1}, {1, 1}};
    for (auto k : {Case{{0, 0}, 0.1f, true}, Case{{1.5f, 0}, 0.5f, true}, Case{{1.5f, 0}, 0.49f, false},
                   Case{{1.3f, 1.3f}, 0.43f, true}, Case{{1.3f, 1.3f}, 0.42f, false}}) {
        EXPECT_EQ(shapes2d::boxCircle(box, k.c, k.r), k.touches) << k.c.x << "," << k.c.y << " r " << k.r;
    }
    EXPECT_TRUE(shapes2d::circleCircle({0, 0}, 1, {2, 0}, 1));
    EXPECT_FALSE(shapes2d::circleCircle({0, 0}, 1, {2.01f, 0}, 1));
}

TEST_F(Flat, APieceTakenAwayEndsItsContactsAtOnceAndADestroyedOneWithoutAWord) {
    auto& body = cat({0, 0});
    body.gravityScale = 0;
    ear(body.gameObject());
    auto& piece = at("Piece", {0, 0});
    box(piece, {0.5f, 0.5f});
    step();
    piece.setActive(false);  // taken, as a pool piece is, and put out again at once
    piece.setActive(true);
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"+Piece", "-Piece", "+Piece"}));
    e.destroy(&piece);
    step();
    step();
    EXPECT_EQ(heard.size(), 3u);
}
