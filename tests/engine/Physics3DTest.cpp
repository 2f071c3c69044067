// The solid world: bodies under gravity, forces and impulses; trigger contacts and collisions
// as they begin and end (with the other's name and tag, for fast bodies, child colliders,
// kinematic bodies and ignored layers); and the shape tests behind them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Notes every contact its object hears: "+Name" / "-Name" for triggers, "hit Name/tag" and
// "off Name" for collisions. A wall can send the body back, as the games' walls do.
struct Ear : Component {
    std::vector<std::string>* out = nullptr;
    std::string prefix;
    Vec3* bounce = nullptr;
    void onTriggerEnter(Collider& o) override { out->push_back(prefix + "+" + o.gameObject().name()); }
    void onTriggerExit(Collider& o) override { out->push_back(prefix + "-" + o.gameObject().name()); }
    void onCollisionEnter(const Collision& c) override {
        out->push_back(prefix + "hit " + c.gameObject->name() + "/" + c.gameObject->tag());
        if (bounce) gameObject().getComponent<Rigidbody>()->velocity = *bounce;
    }
    void onCollisionExit(const Collision& c) override { out->push_back(prefix + "off " + c.gameObject->name()); }
};

struct Solid : ::testing::Test {
    std::vector<std::string> heard;  // outlives the engine and what it tells as it goes
    Engine e;

    void SetUp() override { e.physics().gravity = {0, -12, 0}; }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) e.step(Time::fixedDeltaTime);
    }
    GameObject& at(const std::string& name, Vec3 p, GameObject* parent = nullptr) {
        auto& o = e.createObject(name, parent);
        o.setLocalPosition(p);
        return o;
    }
    BoxCollider& box(GameObject& o, Vec3 size, bool trigger = false) {
        auto& b = o.addComponent<BoxCollider>();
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
    // A body "Cat" with a capsule 0.5 wide and 1 tall.
    Rigidbody& cat(Vec3 p, Vec3 v = {}, bool gravity = false) {
        auto& o = at("Cat", p);
        auto& c = o.addComponent<CapsuleCollider>();
        c.radius = 0.25f;
        c.height = 1;
        auto& b = o.addComponent<Rigidbody>();
        b.velocity = v;
        b.useGravity = gravity;
        return b;
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(Solid, BodiesFallAndTakeForcesImpulsesAndDragAtEachFixedStep) {
    auto& fall = cat({0, 0, 0}, {1, 0, 0}, true);
    auto& held = at("Held", {}).addComponent<Rigidbody>();
    held.isKinematic = true;
    held.velocity = {0, 3, 0};  // a kinematic body is moved by its object, not by the step
    auto& heavy = at("Heavy", {}).addComponent<Rigidbody>();
    heavy.useGravity = false;
    heavy.mass = 2;
    heavy.addForce({4, 0, 0}, Rigidbody::ForceMode::Impulse);        // +2 at once
    heavy.addForce({0, 1, 0}, Rigidbody::ForceMode::VelocityChange); // +1 at once
    heavy.addForce({0, 0, 100}, Rigidbody::ForceMode::Force);        // 50 / s^2 for one step
    auto& slowed = at("Slowed", {}).addComponent<Rigidbody>();
    slowed.useGravity = false;
    slowed.drag = 1;
    slowed.velocity = {1, 0, 0};

    EXPECT_EQ(heavy.velocity, (Vec3{2, 1, 0}));
    step(10);
    // Semi-implicit Euler at 0.02 s: v after n steps is g n dt, y the sum of the v's times dt.
    EXPECT_NEAR(fall.velocity.y, -12 * 0.2f, 1e-4);
    EXPECT_NEAR(fall.gameObject().position().y, -12 * 0.02f * 0.02f * 55, 1e-4);
    EXPECT_NEAR(fall.gameObject().position().x, 0.2f, 1e-5);
    EXPECT_EQ(held.gameObject().position(), (Vec3{}));
    EXPECT_NEAR(heavy.velocity.z, 50 * 0.02f, 1e-5);  // the force acted for one step only
    EXPECT_NEAR(heavy.gameObject().position().x, 2 * 0.2f, 1e-5);
    EXPECT_NEAR(heavy.gameObject().position().z, 1.0f * 0.2f, 1e-5);
    EXPECT_NEAR(slowed.velocity.x, std::pow(1 / 1.02f, 10), 1e-5);
}

TEST(SolidService, ABodyInASceneThatNeverAskedForPhysicsIsStillStepped) {
    // Nothing in either scene asks for the physics service before its body comes.
    Engine a, b;
    auto& solid = a.createObject("Item").addComponent<Rigidbody>();
    auto& flat = b.createObject("Flat").addComponent<Rigidbody2D>();
    for (Engine* e : {&a, &b})
        for (int i = 0; i < 2; ++i) e->step(Time::fixedDeltaTime);
    EXPECT_LT(solid.gameObject().position().y, 0);
    EXPECT_LT(flat.gameObject().position().y, 0);
}

TEST_F(Solid, ACollisionCarriesTheOthersNameAndTagToBothSidesOnceAndEndsWhenTheyPart) {
    auto& wall = at("desno", {2, 0, 0});
    box(wall, {0.2f, 10, 1});
    wall.setTag("zid");
    ear(wall, "wall ");
    auto& body = cat({0, 0, 0}, {5, 0, 0});
    ear(body.gameObject());

    step(30);  // 0.6 s at 5 units a second: into the wall and through it
    EXPECT_EQ(take(), (V{"hit desno/zid", "wall hit Cat/Untagged", "off desno", "wall off Cat"}));
}

TEST_F(Solid, AWallThatSendsTheBodyBackChangesTheRestOfTheStepsMove) {
    auto& wall = at("levo", {-0.98f, 0, 0});
    box(wall, {0.1f, 10, 1});
    auto& body = cat({0, 0, 0}, {-45, 0, 0});  // 0.9 units a step: the step is cut in nine parts
    Vec3 back{3, 2, 0};
    ear(body.gameObject()).bounce = &back;

    step(1);
    EXPECT_EQ(take(), (V{"hit levo/Untagged"}));
    EXPECT_EQ(body.velocity, back);
    // The cat touched at x = -0.7 (its radius 0.25 past the wall's face at -0.93) and came back
    // for the rest of the step, instead of ending the step at -0.9.
    EXPECT_GT(body.gameObject().position().x, -0.71f);
    EXPECT_LT(body.gameObject().position().x, -0.65f);
    step(5);
    EXPECT_EQ(take(), (V{"off levo"}));
}

TEST_F(Solid, TriggersTouchKinematicBodiesAndCollisionsNeedADynamicOne) {
    auto& gate = at("Gap", {0, 0, 0});
    box(gate, {1, 1, 1}, true);
    ear(gate, "gate ");
    auto& pole = at("Pole", {0, 0, 0});
    box(pole, {1, 1, 1});
    auto& runner = at("Runner", {0, 0, 0});
    box(runner, {0.5f, 0.5f, 0.5f});
    runner.addComponent<Rigidbody>().isKinematic = true;
    ear(runner);
    at("Loose", {0, 0, 0}).addComponent<SphereCollider>();  // no body on either side: never touches

    step(1);
    EXPECT_EQ(take(), (V{"+Gap", "gate +Runner"}));  // the kinematic runner and the solid pole: nothing
    runner.setPosition({5, 0, 0});                   // code moves a kinematic body's object
    step(1);
    EXPECT_EQ(take(), (V{"-Gap", "gate -Runner"}));
}

TEST_F(Solid, ChildCollidersSpeakForTheirBodyAndIgnoredLayersNeverTouch) {
    auto& body = at("Runner", {0, 0, 0});
    auto& rb = body.addComponent<Rigidbody>();
    rb.useGravity = false;
    ear(body, "body ");
    auto& foot = at("Foot", {0, 0, 0}, &body);
    box(foot, {0.2f, 0.2f, 0.2f}, true);
    ear(foot, "foot ");
    auto& mine = at("Mine", {0.1f, 0, 0}, &body);  // overlaps the foot: one body's colliders never touch
    box(mine, {0.2f, 0.2f, 0.2f});
    ear(mine, "mine ");
    auto& ghost = at("Ghost", {0, 0, 0});
    ghost.setLayer(9);
    box(ghost, {1, 1, 1}, true);
    e.physics().solid().ignoreLayerCollision(9, 0);
    auto& dog = at("Veliki", {-0.2f, 0, 0});  // reaches the foot, not the other collider
    box(dog, {0.3f, 0.3f, 0.3f}, true);

    step(1);
    EXPECT_EQ(take(), (V{"foot +Veliki", "body +Veliki"}));
    EXPECT_TRUE(e.physics().solid().touching(*foot.getComponent<BoxCollider>(), *dog.getComponent<BoxCollider>()));
    EXPECT_FALSE(e.physics().solid().touching(*foot.getComponent<BoxCollider>(), *mine.getComponent<BoxCollider>()));
}

TEST_F(Solid, APieceSwitchedOffEndsItsContactsAtOnceAndADestroyedOneWithoutAWord) {
    auto& body = cat({0, 0, 0});
    ear(body.gameObject());
    auto& sweet = at("Pomoc", {0, 0, 0});
    auto& sc = box(sweet, {1, 1, 1}, true);
    auto& floor = at("dole", {0, 0, 0});
    box(floor, {1, 1, 1});
    step(1);
    EXPECT_EQ(take(), (V{"+Pomoc", "hit dole/Untagged"}));

    sc.setEnabled(false);  // switched off between steps: its exit is heard at once
    EXPECT_EQ(take(), (V{"-Pomoc"}));
    sc.setEnabled(true);
    step(1);
    EXPECT_EQ(take(), (V{"+Pomoc"}));
    e.destroy(&floor);
    step(2);
    EXPECT_EQ(take(), (V{}));
    body.gameObject().getComponent<CapsuleCollider>()->setEnabled(false);  // the cat falls out of the picture
    EXPECT_EQ(take(), (V{"-Pomoc"}));
}

TEST(Shapes3D, EveryPairingTouchesExactlyWhereTheShapesShareAPoint) {
    auto sphere = [](Vec3 c, float r) {
        SolidShape s;
        s.a = s.b = c;
        s.radius = r;
        return s;
    };
    auto capsule = [](Vec3 a, Vec3 b, float r) {
        SolidShape s;
        s.a = a;
        s.b = b;
        s.radius = r;
        return s;
    };
    auto box = [](Vec3 c, Vec3 half, float turnZDeg = 0) {
        SolidShape s;
        s.box = true;
        s.center = c;
        s.half = half;
        const float t = turnZDeg * 3.14159265f / 180;
        s.axis[0] = {std::cos(t), std::sin(t), 0};
        s.axis[1] = {-std::sin(t), std::cos(t), 0};
        s.axis[2] = {0, 0, 1};
        return s;
    };
    const float d = std::sqrt(2.0f);
    struct Case {
        const char* what;
        SolidShape p, q;
        bool touch;
    } cases[] = {
        {"spheres at their summed radii", sphere({0, 0, 0}, 1), sphere({1.5f, 0, 0}, 0.5f), true},
        {"spheres just apart", sphere({0, 0, 0}, 1), sphere({1.51f, 0, 0}, 0.5f), false},
        {"crossed capsules", capsule({-1, 0, 0}, {1, 0, 0}, 0.1f), capsule({0, -1, 0.15f}, {0, 1, 0.15f}, 0.1f), true},
        {"parallel capsules apart", capsule({-1, 0, 0}, {1, 0, 0}, 0.1f), capsule({-1, 0.21f, 0}, {1, 0.21f, 0}, 0.1f), false},
        {"capsule end near a box face", capsule({0, 1.2f, 0}, {0, 3, 0}, 0.25f), box({0, 0, 0}, {1, 1, 1}), true},
        {"capsule end off a box face", capsule({0, 1.3f, 0}, {0, 3, 0}, 0.25f), box({0, 0, 0}, {1, 1, 1}), false},
        {"capsule through a box", capsule({-5, 0, 0}, {5, 0, 0}, 0.01f), box({0, 0, 0}, {0.1f, 0.1f, 0.1f}), true},
        // A box turned 45 degrees: its corner reaches d along x, but not the sphere in its bounding square's corner.
        {"sphere at a turned box's point", sphere({d + 0.2f, 0, 0}, 0.25f), box({0, 0, 0}, {1, 1, 1}, 45), true},
        {"sphere in a turned box's bounding corner", sphere({1.2f, 1.2f, 0}, 0.2f), box({0, 0, 0}, {1, 1, 1}, 45), false},
        {"boxes face to face", box({0, 0, 0}, {1, 1, 1}), box({2, 0.5f, 0}, {1, 1, 1}), true},
        {"boxes with a gap", box({0, 0, 0}, {1, 1, 1}), box({2.01f, 0, 0}, {1, 1, 1}), false},
        // Two turned boxes whose bounding boxes overlap while they do not: only the turned axes part them.
        {"turned boxes apart", box({0, 0, 0}, {1, 1, 1}, 45), box({2.2f, 2.2f, 0}, {1, 1, 1}, 45), false},
        {"turned box corner into a face", box({0, 0, 0}, {1, 1, 1}, 45), box({d + 0.9f, 0, 0}, {1, 1, 1}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shapes3d::overlap(c.p, c.q), c.touch) << c.what;
        EXPECT_EQ(shapes3d::overlap(c.q, c.p), c.touch) << c.what << " (swapped)";
    }
}
