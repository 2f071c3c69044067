// The frame loop's bookkeeping: per-hook lists, the cached "active in hierarchy", the world's
// lists of renderers and cameras, the poses and bounds renderers keep, and clocks that follow
// the frames.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

struct Updates : Component {
    Journal* out = nullptr;
    std::string name;
    void update() override { out->push_back(name + ":update"); }
};

struct LateOnly : Component {
    Journal* out = nullptr;
    void lateUpdate() override { out->push_back("late:late"); }
};

// Adds an Updates component to its object in its first update.
struct Spawner : Component {
    Journal* out = nullptr;
    bool done = false;
    void update() override {
        out->push_back("spawner:update");
        if (done) return;
        done = true;
        auto& u = gameObject().addComponent<Updates>();
        u.out = out;
        u.name = "spawned";
    }
};

}  // namespace

TEST(FrameLoop, HooksRunOnlyWhereOverriddenInTheOrderComponentsWereAdded) {
    Journal j;
    Engine e;
    auto& late = e.createObject("L").addComponent<LateOnly>();
    late.out = &j;
    auto& a = e.createObject("A").addComponent<Updates>();
    a.out = &j;
    a.name = "a";
    auto& s = e.createObject("S").addComponent<Spawner>();
    s.out = &j;
    auto& b = e.createObject("B").addComponent<Updates>();
    b.out = &j;
    b.name = "b";
    EXPECT_EQ(Component::hooksOf<LateOnly>(), hookBit(Hook::LateUpdate));
    EXPECT_EQ(Component::hooksOf<Component>(), HookSet(0));

    e.step(0.01f);  // the spawned one starts next frame, and updates after every older one
    EXPECT_EQ(j, (Journal{"a:update", "spawner:update", "b:update", "late:late"}));
    j.clear();
    e.step(0.01f);
    EXPECT_EQ(j, (Journal{"a:update", "spawner:update", "b:update", "spawned:update", "late:late"}));
    j.clear();
    b.setEnabled(false);
    a.gameObject().setActive(false);
    e.step(0.01f);
    EXPECT_EQ(j, (Journal{"spawner:update", "spawned:update", "late:late"}));
}

TEST(FrameLoop, ActiveInHierarchyFollowsFlagsAndParentsAtEveryDepth) {
    Engine e;
    auto& top = e.createObject("Top");
    auto& mid = e.createObject("Mid", &top);
    auto& leaf = e.createObject("Leaf", &mid);
    auto& other = e.createObject("Other");
    top.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    leaf.setActive(false);
    top.setActive(true);
    EXPECT_TRUE(mid.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());  // its own flag still holds it
    leaf.setActive(true);
    other.setActive(false);
    mid.setParent(&other);
    EXPECT_FALSE(mid.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_EQ(e.find("Leaf"), nullptr);
    mid.setParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy());
    GameObject& copy = e.instantiate(other);  // a copy of an inactive object is inactive
    EXPECT_FALSE(copy.activeInHierarchy());
}

TEST(FrameLoop, RenderersAddedLaterAreDrawnAndAMovedParentMovesTheirBounds) {
    struct Watch : Component {
        int gone = 0;
        void onBecameInvisible() override { ++gone; }
    };
    Engine e;
    e.input().setScreenSize(100, 200);
    auto& c = e.createObject("Main Camera");
    c.setLocalPosition({0, 0, -10});
    c.addComponent<Camera>().orthographicSize = 5;
    SceneRenderer renderer(e);
    renderer.attach();
    Image img;
    renderer.render(img);
    EXPECT_EQ(renderer.lastDrawCount(), 0);

    auto& parent = e.createObject("Polica");
    auto& child = e.createObject("Saksija", &parent);
    auto& s = child.addComponent<ShapeRenderer>();
    Path p;
    p.addRect({-0.5f, -0.5f, 1, 1});
    s.add(p, Paint(Color::white()));
    auto& w = child.addComponent<Watch>();
    e.step(0.01f);
    EXPECT_TRUE(s.isVisible());
    renderer.render(img);
    EXPECT_EQ(renderer.lastDrawCount(), 1);
    EXPECT_EQ(img.pixel(50, 100).r, 255);

    parent.setLocalPosition({0, -7, 0});  // only the parent moves: the child's pose is stale
    e.step(0.01f);
    EXPECT_EQ(w.gone, 1);
    EXPECT_FALSE(s.isVisible());

    parent.setLocalPosition({0, 0, 0});
    s.layers[0].path.clear();  // a shape edit is seen too: nothing is left to draw
    s.layers[0].path.addRect({3, 3, 1, 1});
    EXPECT_EQ(s.localBounds().x, 3);
    renderer.render(img);
    EXPECT_NE(img.pixel(50, 100).r, 255);

    e.destroy(&parent);
    e.step(0.01f);
    renderer.render(img);
    EXPECT_EQ(renderer.lastDrawCount(), 0);
}

TEST(FrameLoop, CamerasComeFromTheWorldsListByDepth) {
    Engine e;
    auto& back = e.createObject("Pozadina").addComponent<Camera>();
    back.depth = 1;
    auto& front = e.createObject("Main Camera").addComponent<Camera>();
    front.gameObject().setTag("MainCamera");
    front.depth = -1;
    EXPECT_EQ(Camera::all(e), (std::vector<Camera*>{&front, &back}));
    EXPECT_EQ(Camera::main(e), &front);
    front.setEnabled(false);
    EXPECT_EQ(Camera::all(e), (std::vector<Camera*>{&back}));
    EXPECT_EQ(Camera::main(e), nullptr);
}

TEST(Time, InjectedClocksThatFollowTheFramesAreMovedByThem) {
    // Any clock can follow the frames; the engine does not need to know its type.
    struct Frames : RealClock {
        double t = 100;
        double seconds() const override { return t; }
        void elapse(double s) override { t += s; }
    };
    Engine e;
    e.setRealClock(std::make_unique<Frames>());
    e.run(1.0, 0.25f);
    EXPECT_DOUBLE_EQ(e.time().realtimeSinceStartup(), 101.0);
    e.setRealClock(std::make_unique<SteadyRealClock>());  // one that follows the world is left alone
    double before = e.time().realtimeSinceStartup();
    e.run(10.0, 0.25f);
    EXPECT_LT(e.time().realtimeSinceStartup() - before, 5.0);
}
