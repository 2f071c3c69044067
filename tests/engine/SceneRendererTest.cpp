// What the cameras show: placement, order, meters, visibility events and interface labels.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Gui.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

struct RenderScene : ::testing::Test {
    Engine e;
    SceneRenderer renderer{e};
    Image img;
    void SetUp() override {
        e.input().setScreenSize(100, 200);
        auto& c = e.createObject("Main Camera");
        c.setLocalPosition({0, 0, -10});
        auto& cam = c.addComponent<Camera>();
        cam.orthographicSize = 5;  // 10 units tall: 20 px a unit
        cam.backgroundColor = Color::black();
        renderer.attach();
    }
    ShapeRenderer& square(const std::string& name, Vec3 at, Color c, int order = 0) {
        auto& o = e.createObject(name);
        o.setLocalPosition(at);
        auto& s = o.addComponent<ShapeRenderer>();
        Path p;
        p.addRect({-0.5f, -0.5f, 1, 1});
        s.add(p, Paint(c));
        s.sortingOrder = order;
        return s;
    }
    Rgba8 px(int x, int y) { return img.pixel(x, y); }
};

}  // namespace

TEST_F(RenderScene, ShapesLandWhereTheCameraProjectsThemWithYUp) {
    square("Gore", {0, 4, 0}, Color::hex(0xff0000));
    renderer.render(img);
    ASSERT_EQ(img.width(), 100);
    ASSERT_EQ(img.height(), 200);
    EXPECT_EQ(px(50, 20).r, 255);  // 4 units up is 80 px above the centre row 100
    EXPECT_EQ(px(50, 100).r, 0);
    EXPECT_EQ(px(50, 180).r, 0);
}

TEST_F(RenderScene, SortingOrderThenDepthDecideWhatIsOnTop) {
    square("Crveni", {0, 0, 0}, Color::hex(0xff0000), 1);
    square("Plavi", {0, 0, -1}, Color::hex(0x0000ff), 0);  // nearer, but a lower order
    renderer.render(img);
    EXPECT_EQ(px(50, 100).r, 255);
    e.findAny("Crveni")->getComponent<ShapeRenderer>()->sortingOrder = 0;
    renderer.render(img);
    EXPECT_EQ(px(50, 100).b, 255);  // same order: the nearer one is drawn last
}

TEST_F(RenderScene, MeterCutoffShowsTheBottomPart) {
    auto& m = square("Merac", {0, 0, 0}, Color::white());
    m.useCutoff = true;
    m.material->setFloat("_Cutoff", 0.75f);  // a quarter full
    renderer.render(img);
    EXPECT_EQ(px(50, 108).r, 255);  // bottom quarter of the 20 px square (rows 90..110)
    EXPECT_EQ(px(50, 95).r, 0);
    m.material->setFloat("_Cutoff", 0.02f);
    renderer.render(img);
    EXPECT_EQ(px(50, 91).r, 255);
}

TEST_F(RenderScene, TintAndMaterialColourMultiply) {
    auto& s = square("Macka", {0, 0, 0}, Color::white());
    s.material->color = Color{1, 0, 0, 1};
    renderer.render(img);
    EXPECT_EQ(px(50, 100).r, 255);
    EXPECT_EQ(px(50, 100).g, 0);
}

TEST_F(RenderScene, VisibilityEventsFollowTheScreenEdges) {
    struct Watch : Component {
        int seen = 0, gone = 0;
        void onBecameVisible() override { ++seen; }
        void onBecameInvisible() override { ++gone; }
    };
    auto& s = square("Platforma", {0, 0, 0}, Color::white());
    auto& w = s.gameObject().addComponent<Watch>();
    e.step(0.01f);
    EXPECT_EQ(w.seen, 1);
    EXPECT_TRUE(s.isVisible());
    s.gameObject().setLocalPosition({0, -7, 0});  // below the bottom edge
    e.step(0.01f);
    EXPECT_EQ(w.gone, 1);
    EXPECT_FALSE(s.isVisible());
    e.step(0.01f);
    EXPECT_EQ(w.gone, 1);
}

TEST_F(RenderScene, TextAndInterfaceLabelsDrawPixels) {
    auto& o = e.createObject("Tekst");
    auto& t = o.addComponent<TextMesh>();
    t.text = "Mačka";
    t.lineHeight = 1.0f;
    t.color = Color::white();
    struct Tip : Component {
        void onGUI() override { engine().gui().label({0, 150, 100, 40}, "Tip!", GuiStyle{}); }
    };
    e.createObject("Savet").addComponent<Tip>();
    e.step(0.01f);
    renderer.render(img);
    int lit = 0, litLabel = 0;
    for (int y = 80; y < 120; ++y)
        for (int x = 0; x < 100; ++x) lit += px(x, y).r > 128;
    for (int y = 150; y < 190; ++y)
        for (int x = 0; x < 100; ++x) litLabel += px(x, y).r > 128;
    EXPECT_GT(lit, 30);
    EXPECT_GT(litLabel, 20);
}

TEST(Particles, EmitAtTheirRateDieAtTheirAgeAndReportCollisions) {
    Engine e;
    auto& o = e.createObject("Mehurici");
    auto& ps = o.addComponent<ParticleSystem>();
    ps.emissionRate = 20;
    ps.startLifetime = 0.5f;
    ps.startSpeed = 4;
    ps.spreadDegrees = 0;
    ps.maxParticles = 8;
    e.run(0.3, 0.01f);
    EXPECT_EQ(ps.particleCount(), 6);  // 20 a second for 0.3 s
    e.run(0.2, 0.01f);
    EXPECT_EQ(ps.particleCount(), 8);  // capped
    ps.stop();
    e.run(0.6, 0.01f);
    EXPECT_EQ(ps.particleCount(), 0);  // all lived out their half second

    struct Hits : Component {
        std::vector<std::string> hit;
        Hits() { on("OnParticleCollision", &Hits::got); }
        void got(GameObject* other) { hit.push_back(other ? other->name() : "?"); }
    };
    auto& hits = o.addComponent<Hits>();
    auto& wall = e.createObject("Zid");
    wall.setLocalPosition({0, 1, 0});
    wall.addComponent<BoxCollider>().size = {4, 0.2f, 1};
    auto& wallHits = wall.addComponent<Hits>();
    ps.collide = true;
    ps.emit(3);
    e.run(0.4, 0.01f);
    EXPECT_EQ(ps.collisionCount(), 3);
    EXPECT_EQ(hits.hit, (std::vector<std::string>{"Zid", "Zid", "Zid"}));
    EXPECT_EQ(wallHits.hit, (std::vector<std::string>{"Mehurici", "Mehurici", "Mehurici"}));
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(Particles, PlanarOnesKeepToTheEmittersDepthWhateverItsTurn) {
    Engine e;
    auto& o = e.createObject("Tus");
    o.setLocalPosition({0, 0, -2});
    o.setLocalEulerAngles({0, 40, 200});  // pours down, turned in depth for its look
    auto& ps = o.addComponent<ParticleSystem>();
    ps.startSpeed = 3;
    ps.spreadDegrees = 10;
    ps.emitRadius = 0.2f;
    ps.planar = true;
    ps.stop();
    ps.emit(20);
    e.run(0.2, 0.01f);
    auto& zid = e.createObject("Pod");
    zid.setLocalPosition({0, -1, -2});
    zid.addComponent<BoxCollider>().size = {6, 0.1f, 0.02f};  // a thin floor at the emitter's depth
    ps.collide = true;
    e.run(0.5, 0.01f);
    EXPECT_EQ(ps.collisionCount(), 20);
}
