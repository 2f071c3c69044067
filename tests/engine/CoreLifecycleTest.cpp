// Objects, components, their lifecycle, messages, templates and scene loads.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Records every hook it sees into a shared journal.
struct Journal : Component {
    PURR_CLONEABLE(Journal)
    std::vector<std::string>* out = nullptr;
    std::string tag;
    int value = 0;
    // Set by the template test to a child of the journal's own object, so a copy can show whether
    // the reference moved along to the copied child.
    Ref<GameObject> buddy;
    // Handlers are registered by name in the constructor, so every instance, a copy included, has
    // its own before a message can reach it. The three differ in what they take: nothing, an int
    // and a string.
    Journal() {
        on("Ping", &Journal::ping);
        on("SetValue", &Journal::setValue);
        on("SetText", &Journal::setText);
    }
    // Until a test sets out, entries are dropped. That is why awake and enable are missing from a
    // journal whose component was added outside a build scope: both ran before the pointer was
    // set.
    void note(const std::string& s) { if (out) out->push_back(tag + ":" + s); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void ping() { note("ping"); }
    void setValue(int v) { value = v; }
    void setText(const std::string& s) { note("text=" + s); }
    // Swaps the reference for its counterpart in the copied tree. Without this the copy's buddy
    // would still be the template's child.
    void remapReferences(const CloneMap& m) override { buddy = m.map(buddy.get()); }
};

}  // namespace

TEST(CoreLifecycle, HooksRunInOrderAndOncePerFrame) {
    std::vector<std::string> j;  // outlives the engine, whose end still reports onDestroy
    Engine e;
    auto& o = e.createObject("A");
    auto& c = o.addComponent<Journal>();
    c.out = &j;  // set after awake ran: outside a build scope, components wake at once
    c.tag = "a";
    e.step(0.02f);
    e.step(0.02f);
    // One start, then fixed, update and late for each of the two frames: a step of 0.02 s gives
    // exactly one fixed update here.
    EXPECT_EQ(j, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late", "a:fixed", "a:update", "a:late"}));
}

TEST(CoreLifecycle, BuildScopeWakesAfterWiringAndInactiveObjectsWakeWhenActivated) {
    std::vector<std::string> j;  // outlives the engine, whose end still reports onDestroy
    Engine e;
    GameObject* hidden;
    {
        // While the scope is open no component wakes, so the fields set below are in place when
        // awake reports. Closing the block is what wakes them.
        auto scope = e.building();
        auto& a = e.createObject("A");
        a.addComponent<Journal>().out = &j;
        hidden = &e.createObject("Hidden");
        auto& h = hidden->addComponent<Journal>();
        h.out = &j;
        h.tag = "h";
        // Switched off before the scope closes, so the closing brace passes this object by and its
        // awake stays pending until the first activation.
        hidden->setActive(false);
        EXPECT_TRUE(j.empty());
    }
    // Only A's entries: its tag was left empty, so they start with the bare colon, while Hidden's
    // would start with h.
    EXPECT_EQ(j, (std::vector<std::string>{":awake", ":enable"}));
    j.clear();
    hidden->setActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"h:awake", "h:enable"}));
    j.clear();
    hidden->setActive(false);
    hidden->setActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"h:disable", "h:enable"}));  // awake only once
}

TEST(CoreLifecycle, ParentDeactivationReachesChildrenAndDestroyWaitsForFrameEnd) {
    std::vector<std::string> j;  // outlives the engine, whose end still reports onDestroy
    Engine e;
    auto& parent = e.createObject("P");
    auto& child = e.createObject("C", &parent);
    auto& cc = child.addComponent<Journal>();
    cc.out = &j;
    cc.tag = "c";
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // activeSelf is the object's own flag, which the parent's change leaves alone;
    // activeInHierarchy also takes the parents into account.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(e.find("C"), nullptr);
    parent.setActive(true);
    // A Ref turns false once its object is gone, so it can still be asked after the step, when the
    // plain references child and cc must not be touched.
    Ref<GameObject> ref(&child);
    e.destroy(&parent);
    EXPECT_TRUE(ref);  // still there until the frame ends
    e.step(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(j.back(), "c:destroy");
    EXPECT_EQ(e.findAny("C"), nullptr);
}

TEST(CoreLifecycle, FindSeesOnlyActiveObjectsByNamePathAndTag) {
    Engine e;
    auto& root = e.createObject("Glavni");
    auto& child = e.createObject("Dugme", &root);
    child.setTag("Player");
    EXPECT_EQ(e.find("Dugme"), &child);
    EXPECT_EQ(e.find("Glavni/Dugme"), &child);
    EXPECT_EQ(e.findWithTag("Player"), &child);
    EXPECT_EQ(root.findChild("Dugme"), &child);
    root.setActive(false);
    EXPECT_EQ(e.find("Dugme"), nullptr);
    EXPECT_EQ(e.find("Glavni/Dugme"), nullptr);
    EXPECT_EQ(e.findWithTag("Player"), nullptr);
    EXPECT_EQ(root.findChild("Dugme"), &child);  // a child lookup also sees inactive ones
    // findAny ignores the active state, unlike find, which returned null for the same name above.
    EXPECT_EQ(e.findAny("Dugme"), &child);
}

TEST(CoreLifecycle, NamedMessagesCarryOneArgumentAndNoReceiverMeansNoEffect) {
    std::vector<std::string> j;  // outlives the engine, whose end still reports onDestroy
    Engine e;
    auto& o = e.createObject("Dugmici");
    auto& c = o.addComponent<Journal>();
    c.out = &j;
    EXPECT_TRUE(e.send("Dugmici", "SetValue", 7));
    EXPECT_EQ(c.value, 7);
    EXPECT_TRUE(e.send("Dugmici", "SetValue", 2.9f));  // a float to an int receiver truncates
    EXPECT_EQ(c.value, 2);
    EXPECT_TRUE(e.send("Dugmici", "SetText", "ima"));
    // send returns false both when the object has no handler of that name and, on the next line,
    // when no object has the name. Neither throws.
    EXPECT_FALSE(e.send("Dugmici", "NoSuchMethod"));
    EXPECT_FALSE(e.send("Nobody", "Ping"));
    EXPECT_EQ(j, (std::vector<std::string>{":text=ima"}));

    e.post("Dugmici", "Ping");  // from the host: waits for the next frame
    EXPECT_EQ(j.size(), 1u);
    e.step(0.01f);
    // Counts the ping instead of comparing the whole journal, because the same frame also adds
    // start, update and the other hooks.
    EXPECT_EQ(std::count(j.begin(), j.end(), ":ping"), 1);
}

TEST(CoreLifecycle, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
    Engine e;
    auto& tmpl = e.createObject("Tanjir");
    tmpl.setLocalPosition({1, 2, 3});
    auto& inner = e.createObject("Hrana", &tmpl);
    auto& jc = tmpl.addComponent<Journal>();
    jc.value = 42;
    jc.buddy = &inner;
    GameObject& copy = e.instantiate(tmpl);
    EXPECT_EQ(copy.name(), "Tanjir(Clone)");
    EXPECT_EQ(copy.localPosition(), (Vec3{1, 2, 3}));
    // Has to stop the test on failure, since child(0) is dereferenced right after.
    ASSERT_EQ(copy.childCount(), 1);
    EXPECT_EQ(copy.child(0)->name(), "Hrana");
    auto* cj = copy.getComponent<Journal>();
    ASSERT_NE(cj, nullptr);
    EXPECT_EQ(cj->value, 42);
    // Must be the copy's own child; &inner here would mean the reference was copied without being
    // remapped.
    EXPECT_EQ(cj->buddy.get(), copy.child(0));
    // Handlers work on the copy, not on the original.
    e.send("Tanjir(Clone)", "SetValue", 5);
    EXPECT_EQ(cj->value, 5);
    EXPECT_EQ(jc.value, 42);
}

TEST(CoreLifecycle, SceneLoadKeepsOnlySurvivorsAndWakesTheNewSceneTogether) {
    Engine e;
    int built = 0;
    e.scenes().add("one", [&](Engine& en) {
        ++built;
        en.createObject("Local");
        auto& k = en.createObject("Komunikacija");
        en.dontDestroyOnLoad(k);
    });
    e.scenes().add("two", [&](Engine& en) { en.createObject("Other"); });
    e.scenes().load("one");
    // Outside a frame load runs the builder before it returns, so the result can be checked
    // without a step.
    EXPECT_EQ(built, 1);
    EXPECT_NE(e.find("Local"), nullptr);
    e.scenes().load("two");
    EXPECT_EQ(e.find("Local"), nullptr);
    EXPECT_NE(e.find("Komunikacija"), nullptr);
    EXPECT_NE(e.find("Other"), nullptr);
    EXPECT_EQ(e.scenes().activeScene(), "two");
    // An unknown name is refused and logged, and the current scene stays as it is.
    EXPECT_FALSE(e.scenes().load("missing"));
    EXPECT_TRUE(e.log().contains("no such scene"));
    EXPECT_EQ(e.scenes().activeScene(), "two");
}

TEST(CoreLifecycle, LoadDuringAFrameHappensAtItsEnd) {
    struct Loader : Component {
        // The rename after the load call shows that the old scene is still alive while update
        // runs. Afterwards neither the new name nor the object may be left.
        void update() override { engine().scenes().load("next"); gameObject().setName("Loader-ran"); }
    };
    Engine e;
    e.scenes().add("first", [](Engine& en) { en.createObject("L").addComponent<Loader>(); });
    e.scenes().add("next", [](Engine& en) { en.createObject("Fresh"); });
    e.scenes().load("first");
    e.step(0.01f);
    EXPECT_NE(e.find("Fresh"), nullptr);
    EXPECT_EQ(e.find("Loader-ran"), nullptr);
}

TEST(CoreLifecycle, BackgroundLoadReportsRisingProgressThenSwitches) {
    Engine e;
    e.scenes().add("a", [](Engine& en) { en.createObject("A"); });
    e.scenes().add("glavna", [](Engine& en) { en.createObject("Glavni"); });
    e.scenes().load("a");
    e.scenes().setAsyncLoadSeconds(0.5);
    auto op = e.scenes().loadAsync("glavna");
    std::vector<float> seen;
    while (!op->isDone()) {
        e.step(1.0f / 60);
        seen.push_back(op->progress());
        // Stops a load that never finishes from looping for ever. Half a second at 60 steps a
        // second is about 30 steps, well below 200.
        ASSERT_LT(seen.size(), 200u);
    }
    EXPECT_GT(seen.size(), 3u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_NE(e.find("A"), nullptr);  // done is seen for one frame before the switch
    e.step(1.0f / 60);
    EXPECT_EQ(e.find("A"), nullptr);
    EXPECT_NE(e.find("Glavni"), nullptr);
}

TEST(CoreLifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Bad : Component { void update() override { throw std::runtime_error("boom"); } };
    struct Good : Component { int n = 0; void update() override { ++n; } };
    Engine e;
    // Bad is added first, so its update throws before Good's turn comes. If the exception ended
    // the frame, n would stay 0.
    e.createObject("B").addComponent<Bad>();
    auto& g = e.createObject("G").addComponent<Good>();
    e.step(0.01f);
    e.step(0.01f);
    EXPECT_EQ(g.n, 2);
    // One entry per frame: a component that threw is still updated in the next frame.
    EXPECT_EQ(e.log().count("boom"), 2u);
}

TEST(CoreLifecycle, TransformHierarchyComposesAndKeepsWorldPoseOnReparent) {
    Engine e;
    auto& p = e.createObject("P");
    p.setLocalPosition({10, 0, 0});
    p.setLocalEulerAngles({0, 0, 90});
    p.setLocalScale({2, 2, 2});
    auto& c = e.createObject("C", &p);
    c.setLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns 90 degrees
    // about z to (0, 2, 0) and moves to (10, 2, 0).
    Vec3 w = c.position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    Vec3 back = p.inverseTransformPoint(w);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    c.setParent(nullptr);  // keeps where it is in the world
    EXPECT_NEAR(c.position().x, 10, 1e-4);
    EXPECT_NEAR(c.position().y, 2, 1e-4);
    // With no parent left to supply the factor 2, the child's own scale goes from 1 to 2 to keep
    // its size in the world.
    EXPECT_NEAR(c.localScale().x, 2, 1e-4);
}

TEST(CoreLifecycle, ADestroyPendingAtASceneLoadDoesNotHitTheNewScene) {
    // The destroyed object goes with the old scene; its memory may be reused by a new object,
    // which must not be taken for it at the end of the frame.
    Engine e;
    e.scenes().add("next", [](Engine& en) {
        // Many allocations make it likelier that one of them lands where the destroyed object was.
        for (int i = 0; i < 50; ++i) en.createObject("Novi" + std::to_string(i));
    });
    auto& old = e.createObject("Stari");
    e.destroy(&old);
    // The load happens at once, between the destroy request and the end of the frame that would
    // carry it out.
    e.scenes().load("next");
    e.step(0.01f);
    int alive = 0;
    // rfind with position 0 is a prefix test, and each match adds 1.
    for (auto& o : e.objects()) alive += o->name().rfind("Novi", 0) == 0;
    EXPECT_EQ(alive, 50);
}
