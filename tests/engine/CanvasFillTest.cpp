// Fills: exact coverage, fill rules, paints, blending, transform stack and clipping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Canvas.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;

// Sum of alpha over the image, in pixels (255 = one whole pixel).
double coveredArea(const Image& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) sum += img.pixel(x, y).a / 255.0;
    return sum;
}

}  // namespace

TEST(CanvasFill, RectCoversExactlyItsPixels) {
    Image img(12, 12);
    Canvas c(img);
    c.fillRect({2, 3, 5, 4}, Color::white());
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            bool inside = x >= 2 && x < 7 && y >= 3 && y < 7;
            ASSERT_EQ(img.pixel(x, y).a, inside ? 255 : 0) << x << "," << y;
        }
}

TEST(CanvasFill, RectOnHalfPixelsHalfCoversItsEdges) {
    Image img(10, 10);
    Canvas c(img);
    c.fillRect({2.5f, 2.5f, 4, 4}, Color::white());  // covers 2.5 .. 6.5
    EXPECT_EQ(img.pixel(4, 4).a, 255);
    EXPECT_NEAR(img.pixel(2, 4).a, 128, 1);  // left edge
    EXPECT_NEAR(img.pixel(6, 4).a, 128, 1);  // right edge
    EXPECT_NEAR(img.pixel(4, 2).a, 128, 1);  // top edge
    EXPECT_NEAR(img.pixel(4, 6).a, 128, 1);  // bottom edge
    EXPECT_NEAR(img.pixel(2, 2).a, 64, 1);   // corner: a quarter
    EXPECT_EQ(img.pixel(1, 4).a, 0);
    EXPECT_EQ(img.pixel(7, 4).a, 0);
    EXPECT_NEAR(coveredArea(img), 16.0, 0.05);
}

TEST(CanvasFill, CircleAreaMatchesPiRSquared) {
    for (float r : {3.f, 10.f, 37.5f}) {
        Image img(100, 100);
        Canvas c(img);
        Path p;
        p.addCircle(50.3f, 49.7f, r);
        c.fill(p, Color::white());
        double want = kPi * r * r;
        EXPECT_NEAR(coveredArea(img), want, want * 0.01) << "r=" << r;
    }
    // Zoomed in 25 times, curves are flattened finer: still within 1%.
    Image img(120, 120);
    Canvas c(img);
    c.scale(25);
    Path p;
    p.addCircle(2.4f, 2.4f, 2);
    c.fill(p, Color::white());
    EXPECT_NEAR(coveredArea(img), kPi * 50 * 50, kPi * 50 * 50 * 0.01);
}

TEST(CanvasFill, ArcsSweepTheAskedWay) {
    struct Case {
        float from, to;
        bool ccw;
        double fraction;  // of the full disc
        Point inside;     // a pixel the slice must cover
    };
    const Case cases[] = {
        {0, kPi / 2, false, 0.25, {35, 35}},       // clockwise on screen: down-right quarter
        {0, kPi / 2, true, 0.75, {15, 15}},        // the long way round
        {kPi / 2, 0, false, 0.75, {15, 15}},
        {0, 2 * kPi, false, 1.0, {15, 35}},        // a full turn
        {0, -5 * kPi, true, 1.0, {35, 15}},        // more than a turn is a turn
        {0, 5 * kPi, true, 0.5, {25, 15}},         // else the angles count modulo a turn
        {-kPi / 2, kPi / 2, false, 0.5, {35, 25}},  // the right half
    };
    for (const Case& k : cases) {
        Image img(50, 50);
        Canvas c(img);
        Path p;
        p.moveTo(25, 25).arc(25, 25, 20, k.from, k.to, k.ccw).close();
        c.fill(p, Color::white());
        EXPECT_NEAR(coveredArea(img), kPi * 400 * k.fraction, kPi * 400 * 0.01)
            << k.from << " to " << k.to << (k.ccw ? " ccw" : " cw");
        EXPECT_EQ(img.pixel(int(k.inside.x), int(k.inside.y)).a, 255) << k.from << " to " << k.to;
    }
}

TEST(CanvasFill, SelfIntersectingStarObeysFillRule) {
    // A pentagram drawn in one stroke: its centre pentagon is wound twice.
    Point pts[5];
    for (int i = 0; i < 5; ++i) {
        float a = -kPi / 2 + float(i) * 4.f * kPi / 5.f;
        pts[i] = {20 + 18 * std::cos(a), 20 + 18 * std::sin(a)};
    }
    Path p;
    p.addPolygon(pts);
    Image nonZero(40, 40), evenOdd(40, 40);
    Canvas(nonZero).fill(p, Color::white(), FillRule::NonZero);
    Canvas(evenOdd).fill(p, Color::white(), FillRule::EvenOdd);
    EXPECT_EQ(nonZero.pixel(20, 20).a, 255);
    EXPECT_EQ(evenOdd.pixel(20, 20).a, 0);
    // A tip (wound once) is filled under both rules.
    EXPECT_EQ(nonZero.pixel(20, 5).a, 255);
    EXPECT_EQ(evenOdd.pixel(20, 5).a, 255);
}

TEST(CanvasFill, SourceOverBlending) {
    struct Case {
        const char* what;
        Rgba8 dst;
        Color src;
        Rgba8 want;
    };
    const Case cases[] = {
        {"half red over opaque blue", {0, 0, 255, 255}, {1, 0, 0, 0.5f}, {128, 0, 127, 255}},
        {"opaque replaces", {10, 20, 30, 255}, {0, 1, 0, 1}, {0, 255, 0, 255}},
        {"over nothing keeps the colour straight", {0, 0, 0, 0}, {1, 0.5f, 0, 0.5f}, {255, 128, 0, 128}},
        // 0.5 over 0.5: alpha 0.75; colour weights 0.5 (source) and 0.25 (destination).
        {"half over half", {0, 0, 255, 128}, {1, 0, 0, 0.5f}, {170, 0, 85, 191}},
        {"transparent paint changes nothing", {1, 2, 3, 4}, {1, 1, 1, 0}, {1, 2, 3, 4}},
    };
    for (const Case& k : cases) {
        Image img(4, 4, k.dst);
        Canvas(img).fillRect({0, 0, 4, 4}, k.src);
        Rgba8 got = img.pixel(1, 1);
        EXPECT_NEAR(got.r, k.want.r, 1) << k.what;
        EXPECT_NEAR(got.g, k.want.g, 1) << k.what;
        EXPECT_NEAR(got.b, k.want.b, 1) << k.what;
        EXPECT_NEAR(got.a, k.want.a, 1) << k.what;
    }
}

TEST(CanvasFill, GlobalAlphaAndPaintAlphaMultiply) {
    Image img(4, 4, {0, 0, 0, 255});
    Canvas c(img);
    c.setGlobalAlpha(0.5f);
    Paint p(Color::white());
    p.setAlpha(0.5f);
    c.fillRect({0, 0, 4, 4}, p);
    EXPECT_NEAR(img.pixel(0, 0).r, 64, 1);
}

TEST(CanvasFill, LinearGradientHitsItsEndpoints) {
    Image img(101, 4);
    Canvas c(img);
    auto g = Paint::linear({0.5f, 0}, {100.5f, 0}, {{0, Color::hex(0xFF0000)}, {1, Color::hex(0x0000FF)}});
    c.fillRect({0, 0, 101, 4}, g);
    Rgba8 left = img.pixel(0, 1), mid = img.pixel(50, 1), right = img.pixel(100, 1);
    EXPECT_EQ(left, (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(right, (Rgba8{0, 0, 255, 255}));
    EXPECT_NEAR(mid.r, 128, 2);
    EXPECT_NEAR(mid.b, 128, 2);
    // Under a transform the gradient moves with the shape.
    Image flipped(101, 4);
    Canvas f(flipped);
    f.translate(101, 0);
    f.scale(-1, 1);
    f.fillRect({0, 0, 101, 4}, g);
    EXPECT_EQ(flipped.pixel(100, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(flipped.pixel(0, 1), (Rgba8{0, 0, 255, 255}));
}

TEST(CanvasFill, RadialGradientRunsFromCentreToRadius) {
    Image img(41, 41);
    Canvas c(img);
    auto g = Paint::radial({20.5f, 20.5f}, 20, {{0, Color::white()}, {1, Color::black()}});
    c.fillRect({0, 0, 41, 41}, g);
    EXPECT_GE(img.pixel(20, 20).r, 250);
    EXPECT_NEAR(img.pixel(30, 20).r, 128, 4);  // halfway out
    EXPECT_EQ(img.pixel(0, 20).r, 0);          // past the radius: the last stop
}

TEST(CanvasFill, GradientFadingToTransparentKeepsItsColour) {
    // Interpolating straight colours would mix in the transparent stop's black.
    Image img(101, 1);
    Canvas c(img);
    auto g = Paint::linear({0, 0}, {101, 0}, {{0, Color::hex(0xFF0000)}, {1, Color::hex(0xFF0000, 0.f)}});
    c.fillRect({0, 0, 101, 1}, g);
    Rgba8 mid = img.pixel(50, 0);
    EXPECT_NEAR(mid.a, 128, 3);
    EXPECT_EQ(mid.r, 255);
}

TEST(CanvasFill, SaveRestoreBringsBackTransformAlphaAndClip) {
    Image img(20, 20);
    Canvas c(img);
    c.save();
    c.translate(10, 10);
    c.setGlobalAlpha(0.25f);
    c.clipRect({0, 0, 5, 5});
    c.fillRect({0, 0, 2, 2}, Color::white());
    EXPECT_TRUE(c.restore());
    EXPECT_FALSE(c.restore());  // nothing left to restore: harmless
    EXPECT_EQ(c.transform(), Affine());
    EXPECT_EQ(c.globalAlpha(), 1.f);
    EXPECT_EQ(c.clipBounds(), (IntRect{0, 0, 20, 20}));
    c.fillRect({0, 0, 2, 2}, Color::white());
    EXPECT_NEAR(img.pixel(10, 10).a, 64, 1);
    EXPECT_EQ(img.pixel(0, 0).a, 255);
    EXPECT_EQ(img.pixel(5, 5).a, 0);
}

TEST(CanvasFill, TransformsComposeInDrawingOrder) {
    Image img(40, 40);
    Canvas c(img);
    c.translate(20, 20);
    c.rotate(kPi / 2);  // +x now points down the screen
    c.scale(2);
    c.fillRect({0, 0, 5, 1}, Color::white());  // 10 px long, 2 px wide, pointing down
    EXPECT_EQ(img.pixel(19, 25).a, 255);
    EXPECT_EQ(img.pixel(19, 29).a, 255);
    EXPECT_EQ(img.pixel(25, 21).a, 0);
    EXPECT_NEAR(coveredArea(img), 20.0, 0.1);
}

TEST(CanvasFill, ClipRectLimitsDrawingToWholePixels) {
    Image img(20, 20);
    Canvas c(img);
    c.clipRect({5, 5, 10, 10});
    c.clipRect({0, 0, 8, 8});  // clips intersect
    EXPECT_EQ(c.clipBounds(), (IntRect{5, 5, 3, 3}));
    c.fillRect({0, 0, 20, 20}, Color::white());
    EXPECT_NEAR(coveredArea(img), 9.0, 1e-6);
    EXPECT_EQ(img.pixel(5, 5).a, 255);
    EXPECT_EQ(img.pixel(8, 8).a, 0);
    // A shape hanging over the target's edges fills up to them.
    Image strip(10, 3);
    Canvas(strip).fillRect({4, -5, 100, 20}, Color::white());
    for (int x = 0; x < 10; ++x) ASSERT_EQ(strip.pixel(x, 1).a, x >= 4 ? 255 : 0) << x;
}

TEST(CanvasFill, ShapesOutsideOrDegenerateDrawNothing) {
    Image img(10, 10);
    Canvas c(img);
    Path far;
    far.addCircle(-50, -50, 5);
    c.fill(far, Color::white());
    Path flat;
    flat.moveTo(1, 1).lineTo(8, 1).lineTo(4, 1).close();
    c.fill(flat, Color::white());
    Path nan;
    nan.moveTo(std::nanf(""), 0).lineTo(5, 5).lineTo(0, 5).close();
    c.fill(nan, Color::white());
    c.scale(0);  // a singular transform
    c.fillRect({0, 0, 10, 10}, Color::white());
    EXPECT_TRUE(img.isBlank());
}
