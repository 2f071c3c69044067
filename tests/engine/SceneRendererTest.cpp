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

#include <functional>

using namespace engine;

namespace {

// A 100 by 200 pixel screen with one camera, for tests that read single pixels back. With 20 px a
// unit and the world origin at the centre, a point (x, y) lands at column 50 + 20x and row 100 -
// 20y; the pixel coordinates in the tests come from that. A test places shapes with square, calls
// renderer.render(img) and checks px; after a change it must render again, since img keeps the
// previous picture.
struct RenderScene : ::testing::Test {
    Engine e;
    // Declared after e because it is built on the engine; members are destroyed in reverse order,
    // so the renderer goes first.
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
        // Centred on the object's position, so the square covers 10 px to each side of its
        // projected point.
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
    // The mirrored row, which would be red if y ran downwards.
    EXPECT_EQ(px(50, 180).r, 0);
}

TEST_F(RenderScene, SortingOrderThenDepthDecideWhatIsOnTop) {
    square("Crveni", {0, 0, 0}, Color::hex(0xff0000), 1);
    // The camera sits at z = -10, so z = -1 is 9 units away and z = 0 is 10.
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
    // The cutoff is the share hidden from the top: 0.75 of 20 rows hides 90 to 105, leaving row
    // 108 lit and row 95 dark.
    m.material->setFloat("_Cutoff", 0.75f);  // a quarter full
    renderer.render(img);
    EXPECT_EQ(px(50, 108).r, 255);  // bottom quarter of the 20 px square (rows 90..110)
    EXPECT_EQ(px(50, 95).r, 0);
    // Hides only 0.4 px of the top, so row 91 is fully covered again.
    m.material->setFloat("_Cutoff", 0.02f);
    renderer.render(img);
    EXPECT_EQ(px(50, 91).r, 255);
}

TEST_F(RenderScene, TintAndMaterialColourMultiply) {
    auto& s = square("Macka", {0, 0, 0}, Color::white());
    // White times red is red. The zero green shows that the material's colour takes part and the
    // white fill does not simply win.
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
    // The square now spans y from -7.5 to -6.5, while the view ends at -5.
    s.gameObject().setLocalPosition({0, -7, 0});  // below the bottom edge
    e.step(0.01f);
    EXPECT_EQ(w.gone, 1);
    EXPECT_FALSE(s.isVisible());
    // Still off screen: the event marks the change from visible to invisible and must not repeat
    // in later frames.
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
        // The label's rectangle is in screen pixels counted from the top, unlike the text above
        // it, which is placed in world units.
        void onGUI() override { engine().gui().label({0, 150, 100, 40}, "Tip!", GuiStyle{}); }
    };
    e.createObject("Savet").addComponent<Tip>();
    e.step(0.01f);
    renderer.render(img);
    int lit = 0, litLabel = 0;
    // Rows within 20 px of the text's centre row 100. The pixel counts prove that something was
    // drawn and leave the glyph shapes open.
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
    // Reached in the second run: at 20 a second, 0.5 s would make 10.
    ps.maxParticles = 8;
    e.run(0.3, 0.01f);
    EXPECT_EQ(ps.particleCount(), 6);  // 20 a second for 0.3 s
    e.run(0.2, 0.01f);
    EXPECT_EQ(ps.particleCount(), 8);  // capped
    // Stops new particles only; the live ones go on ageing, and 0.6 s outlasts the 0.5 s lifetime
    // of the youngest.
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
    // The wall's lower face is at 1 - 0.1 = 0.9. At speed 4 with no spread the particles reach it
    // after about 0.23 s, well within both the 0.4 s run and their lifetime.
    wall.addComponent<BoxCollider>().size = {4, 0.2f, 1};
    auto& wallHits = wall.addComponent<Hits>();
    ps.collide = true;
    // Emits by hand on the stopped system, so exactly three particles are in play and the counts
    // below can be exact.
    ps.emit(3);
    e.run(0.4, 0.01f);
    EXPECT_EQ(ps.collisionCount(), 3);
    // Both sides hear of each hit, and each is handed the other object: the emitter gets the wall,
    // the wall gets the emitter.
    EXPECT_EQ(hits.hit, (std::vector<std::string>{"Zid", "Zid", "Zid"}));
    EXPECT_EQ(wallHits.hit, (std::vector<std::string>{"Mehurici", "Mehurici", "Mehurici"}));
    // Only 0.4 s have passed, less than the lifetime, so it was the collision that removed them.
    EXPECT_EQ(ps.particleCount(), 0);
}

namespace {

// A small house scene drawn twice, the kept way and whole every frame: a background wall and
// floor, a framed picture, a meter, a caption, a shape that moves every frame and a button
// over it, under a main camera and a HUD camera.
struct KeptHouse {
    Engine e;
    // Both draw the same engine, so any pixel that differs between a and b comes from the way kept
    // reuses its earlier picture. Only kept is attached.
    SceneRenderer kept{e}, whole{e};
    Image a, b;
    ShapeRenderer *zid, *pod, *slika, *merac, *macka, *dugme;
    TextMesh* natpis;
    Camera* cam;
    int breath = 0;
    bool breathing = true;

    // Builds one outlined, rounded shape. The layer is what decides which of the two cameras draws
    // it; order sorts it among that camera's shapes.
    ShapeRenderer& shape(const std::string& name, Vec3 at, RectF r, Paint fill, int order, int layer = 0) {
        auto& o = e.createObject(name);
        o.setLocalPosition(at);
        o.setLayer(layer);
        auto& s = o.addComponent<ShapeRenderer>();
        Path p;
        p.addRoundedRect(r, 0.1f);
        s.add(p, fill, Paint(Color::hex(0x5a3a2e)), 0.06f);
        s.sortingOrder = order;
        return s;
    }
    KeptHouse() {
        e.input().setScreenSize(180, 320);
        auto& c = e.createObject("Main Camera");
        c.setLocalPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        // Everything except layer 5, which the HUD camera alone draws. Without this split the
        // button would be drawn twice.
        cam->cullingMask = ~(1 << 5);
        auto& h = e.createObject("HudCamera");
        h.setLocalPosition({0, 0, -10});
        auto& hud = h.addComponent<Camera>();
        // The HUD camera draws second, through its depth of 1, and clearing would wipe out what
        // the main camera had drawn.
        hud.clearColor = false;
        hud.depth = 1;
        hud.cullingMask = 1 << 5;
        kept.attach();
        // Makes whole the reference: it redraws the full scene every frame.
        whole.setRetained(false);
        zid = &shape("Zid", {0, 1, 0}, {-2.5f, -4, 5, 8}, Paint::linear({0, -4}, {0, 4}, {{0, Color::hex(0xf7e6cf)}, {1, Color::hex(0xe8b86a)}}), 0);
        pod = &shape("Pod", {0, -4, 0}, {-3, -1, 6, 2}, Paint(Color::hex(0xb06a3c)), 1);
        slika = &shape("Slika", {-1, 2, 0}, {-0.6f, -0.4f, 1.2f, 0.8f}, Paint(Color::hex(0x6aa0d8)), 2);
        Path sunce;
        sunce.addCircle(0.2f, 0.1f, 0.15f);
        // A second layer on the picture, layers[1], which the "layer hidden" case switches off.
        slika->add(sunce, Paint(Color::hex(0xffe060)));
        merac = &shape("Merac", {1.5f, 2, 0}, {-0.2f, -0.8f, 0.4f, 1.6f}, Paint(Color::hex(0x7fd66a)), 3);
        merac->useCutoff = true;
        merac->material->setFloat("_Cutoff", 0.3f);
        macka = &shape("Macka", {0, -1, 0}, {-0.7f, -0.9f, 1.4f, 1.8f}, Paint(Color::hex(0xf0a040)), 5);
        dugme = &shape("Dugme", {0, -4, 0}, {-0.6f, -0.4f, 1.2f, 0.8f}, Paint(Color::hex(0xff7fb0)), 1, 5);
        auto& t = e.createObject("Natpis");
        t.setLocalPosition({0, 3.8f, 0});
        natpis = &t.addComponent<TextMesh>();
        natpis->text = "Mačka";
        natpis->lineHeight = 0.6f;
        natpis->sortingOrder = 4;
    }
    // One frame: the cat breathes, both renderers draw it.
    void frame() {
        // Heights cycle through 1.02, 1.04, 1.06, 1.08 and 1, so each frame differs from the one
        // before and the cat never counts as still.
        if (breathing) macka->gameObject().setLocalScale({1, 1 + 0.02f * float(++breath % 5), 1});
        // Stepped once, before both renders, so a and b show the same moment.
        e.step(1.0f / 60);
        kept.render(a);
        whole.render(b);
    }
    // Runs past kStillFrames, so everything but the cat has been still long enough to be kept.
    // Tests call it first, or they would compare two full redraws.
    void settle() {
        for (int i = 0; i < SceneRenderer::kStillFrames + 3; ++i) frame();
    }
    // The largest gap between matching bytes of a and b; 0 means identical pictures. The loop runs
    // over a's size, so b must have the same size, which a caller has to make sure of after a
    // resize.
    int difference() const {
        int most = 0;
        for (size_t i = 0, n = size_t(a.stride()) * size_t(a.height()); i < n; ++i)
            most = std::max(most, std::abs(int(a.data()[i]) - int(b.data()[i])));
        return most;
    }
};

}  // namespace

TEST(KeptPicture, OnlyWhatMovesIsDrawnAgainAndAStillFrameDrawsNothing) {
    KeptHouse s;
    auto& kept = s.kept;
    auto& whole = s.whole;
    s.settle();
    EXPECT_EQ(s.difference(), 0);
    // The cat and what lies over it, not the wall, floor, picture, meter or caption.
    EXPECT_LE(kept.lastRedrawCount(), 3);
    EXPECT_GT(whole.lastRedrawCount(), 6);
    IntRect c = kept.changedRect();
    // A third of the screen is 19200 pixels. The area is computed in 64 bits, so a huge rectangle
    // cannot overflow and pass.
    EXPECT_LT(int64_t(c.w) * c.h, 180 * 320 / 3);
    // Steps and renders directly, since frame() would make the cat breathe again.
    s.e.step(1.0f / 60);  // nothing moves
    kept.render(s.a);
    EXPECT_EQ(kept.lastRedrawCount(), 0);
    EXPECT_TRUE(kept.changedRect().empty());
}

// Each change to something kept in the still background shows in the very next frame, just
// as a whole redraw draws it.
TEST(KeptPicture, EveryKindOfChangeToKeptArtShowsInTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(KeptHouse&)> change;
    };
    // Fields such as color, sortingOrder and layers[0].fill are written directly, with no call
    // that could tell the renderer about it. It has to notice each change by itself when it draws
    // the next frame. A new property that affects the picture needs a row here.
    const Case cases[] = {
        {"tint", [](KeptHouse& s) { s.slika->color = Color::hex(0xff0000); }},
        {"moved", [](KeptHouse& s) { s.slika->gameObject().setLocalPosition({-0.5f, 1.2f, 0}); }},
        {"parent moved", [](KeptHouse& s) { s.slika->gameObject().setParent(s.zid ? &s.zid->gameObject() : nullptr, true);
                                            // After the reparenting only the wall moves. The
                                            // picture's own local position stays the same, so its
                                            // change can be seen only through its parent.
                                            s.zid->gameObject().setLocalPosition({0.3f, 1, 0}); }},
        {"material colour", [](KeptHouse& s) { s.pod->material->color = Color::hex(0x4060a0); }},
        {"shared material", [](KeptHouse& s) { s.merac->material = s.pod->material; s.pod->material->color = Color::hex(0x20c0a0); }},
        {"meter cutoff", [](KeptHouse& s) { s.merac->material->setFloat("_Cutoff", 0.8f); }},
        {"layer hidden", [](KeptHouse& s) { s.slika->layers[1].visible = false; }},
        {"path edited", [](KeptHouse& s) { s.slika->layers[0].path.addCircle(0.9f, 0.9f, 0.3f); }},
        {"fill paint", [](KeptHouse& s) { s.pod->layers[0].fill = Paint(Color::hex(0x303030)); }},
        {"stroke wider", [](KeptHouse& s) { s.slika->layers[0].strokeWidth = 0.3f; }},
        {"mitred corner past the bounds", [](KeptHouse& s) {
             // A 30 degree corner: its miter (under the limit) reaches far past the half width.
             Path spike;
             // The edges meet at (1, 0) with a slope of 1.155 / 2, which is 30 degrees. The miter
             // reaches 1 / sin(15°), about 3.9 half widths: 0.58 units for this 0.3 stroke, where
             // bounds grown by the half width allow 0.15.
             spike.moveTo(-1, 0).lineTo(1, 0).lineTo(-1, 1.155f);
             // No fill, only the stroke, so the tip is the part that would go missing if the
             // bounds were too small.
             auto& l = s.slika->add(spike, std::nullopt, Paint(Color::black()), 0.3f);
             l.join = LineJoin::Miter;
         }},
        {"order swapped", [](KeptHouse& s) { s.slika->sortingOrder = -1; }},  // under the wall
        {"disabled", [](KeptHouse& s) { s.slika->setEnabled(false); }},
        {"object hidden", [](KeptHouse& s) { s.pod->gameObject().setActive(false); }},
        {"destroyed", [](KeptHouse& s) { s.e.destroy(&s.slika->gameObject()); }},
        {"added", [](KeptHouse& s) { s.shape("Nova", {1, -2.5f, 0}, {-0.3f, -0.3f, 0.6f, 0.6f}, Paint(Color::hex(0x00ff00)), 4); }},
        {"text changed", [](KeptHouse& s) { s.natpis->text = "Mače"; }},
        {"camera background", [](KeptHouse& s) { s.cam->backgroundColor = Color::hex(0x102030); }},
        {"camera zoom", [](KeptHouse& s) { s.cam->orthographicSize = 4; }},
        {"interface label", [](KeptHouse& s) {
             struct Tip : Component {
                 void onGUI() override { engine().gui().label({10, 10, 120, 30}, "Tip!", GuiStyle{}); }
             };
             s.e.createObject("Savet").addComponent<Tip>();
         }},
        {"screen resized", [](KeptHouse& s) { s.e.input().setScreenSize(200, 300); }},
    };
    for (const Case& c : cases) {
        // A fresh house for each case, so that one change cannot hide or cause another.
        KeptHouse s;
        s.settle();
        // The pictures must agree before the change; otherwise a later difference would say
        // nothing about it.
        ASSERT_EQ(s.difference(), 0) << c.what;
        s.breathing = false;  // from here on only the change itself shows
        s.frame();
        // A copy, because the next frame() draws into s.a again.
        Image before = s.a;
        c.change(s);
        s.frame();
        // Stops the test when the sizes differ, since difference() would then compare unrelated
        // bytes or run past the end of b.
        ASSERT_EQ(s.a.width(), s.b.width()) << c.what;
        // One level of 255 is allowed here for rounding, while the settled picture above has to
        // match exactly.
        EXPECT_LE(s.difference(), 1) << c.what;
        // The resize case has no earlier picture of the same size to compare with.
        if (s.a.width() == before.width()) {
            // A change that leaves the picture as it was would pass the comparison with whole
            // without testing anything.
            EXPECT_FALSE(s.a == before) << c.what << ": nothing changed on screen";
        }
        s.frame();  // and the frame after, once the change has settled in
        EXPECT_LE(s.difference(), 1) << c.what;
    }
}

TEST_F(RenderScene, ParticlesKeepTheColourTheyWereEmittedWithAndCanTakeAShape) {
    auto& o = e.createObject("Iskre");
    auto& ps = o.addComponent<ParticleSystem>();
    ps.playOnAwake = false;
    // Together with playOnAwake off, this leaves emit() as the only source. No speed, no fading
    // and a long life keep each particle where and as it was born, so its pixels can be read
    // exactly.
    ps.emissionRate = 0;
    ps.startLifetime = 100;
    ps.fadeOut = false;
    ps.startSpeed = 0;
    ps.startSize = 1;
    ps.startColor = Color::hex(0xff0000);
    ps.emit(1);
    // Moves the emitter and not the particle already out: the red one stays at row 100, while the
    // blue one is born at 100 - 2 * 20 = 60.
    o.setLocalPosition({0, 2, 0});  // the next one is born 2 units higher
    ps.startColor = Color::hex(0x0000ff);
    ps.emit(1);
    e.step(0.01f);
    renderer.render(img);
    EXPECT_EQ(px(50, 100).r, 255);  // the first stays red ...
    EXPECT_EQ(px(50, 100).b, 0);
    EXPECT_EQ(px(50, 60).b, 255);   // ... the second is blue
    EXPECT_EQ(px(50, 60).r, 0);
    // A shape one unit wide, scaled by the particle's size: a wide bar instead of a dot.
    ps.clear();
    ps.startSize = 2;
    // Scaled by the size of 2, the bar reaches 2 units to each side, 40 px, and 0.2 units up and
    // down, 4 px.
    ps.shape.addRect({-1, -0.1f, 2, 0.2f});
    o.setLocalPosition({0, -2, 0});
    ps.emit(1);
    e.step(0.01f);
    renderer.render(img);
    EXPECT_EQ(px(50 - 35, 140).b, 255);  // 1.75 units left of the middle: inside the 4-unit bar
    EXPECT_EQ(px(50, 140 - 8).b, 0);     // 0.4 units up: above the bar
}

TEST(Particles, PlanarOnesKeepToTheEmittersDepthWhateverItsTurn) {
    Engine e;
    auto& o = e.createObject("Tus");
    o.setLocalPosition({0, 0, -2});
    // The turn of 200 degrees points the stream down; the 40 degrees about y would also carry it
    // out of the plane z = -2 if the system were not planar.
    o.setLocalEulerAngles({0, 40, 200});  // pours down, turned in depth for its look
    auto& ps = o.addComponent<ParticleSystem>();
    ps.startSpeed = 3;
    ps.spreadDegrees = 10;
    ps.emitRadius = 0.2f;
    ps.planar = true;
    // Stopped first, so that the burst of 20 is all there is and the collision count can be exact.
    ps.stop();
    ps.emit(20);
    // The particles spread out before the floor exists. Starting at most 0.2 units off and
    // covering 0.6 units in this time, they are still above its top at -0.95.
    e.run(0.2, 0.01f);
    auto& zid = e.createObject("Pod");
    zid.setLocalPosition({0, -1, -2});
    // Only 0.01 deep on either side of z = -2, so a particle that drifts further in depth misses
    // the floor and the count falls short of 20.
    zid.addComponent<BoxCollider>().size = {6, 0.1f, 0.02f};  // a thin floor at the emitter's depth
    ps.collide = true;
    e.run(0.5, 0.01f);
    EXPECT_EQ(ps.collisionCount(), 20);
}
