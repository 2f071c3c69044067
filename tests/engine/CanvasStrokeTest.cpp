// Strokes: width, caps, joins, hairlines, closed outlines.
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"

using namespace engine;

namespace {

double columnCoverage(const Image& img, int x) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y) sum += img.pixel(x, y).a / 255.0;
    return sum;
}

double rowCoverage(const Image& img, int y) {
    double sum = 0;
    for (int x = 0; x < img.width(); ++x) sum += img.pixel(x, y).a / 255.0;
    return sum;
}

double area(const Image& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y) sum += rowCoverage(img, y);
    return sum;
}

Path line(float x0, float y0, float x1, float y1) {
    Path p;
    p.moveTo(x0, y0).lineTo(x1, y1);
    return p;
}

}  // namespace

TEST(CanvasStroke, WidthIsMeasuredAcrossTheLine) {
    for (float w : {1.f, 3.f, 4.5f, 10.f}) {
        Image img(40, 40);
        Canvas c(img);
        c.stroke(line(5, 20.3f, 35, 20.3f), Color::white(), w);
        EXPECT_NEAR(columnCoverage(img, 20), w, 0.02) << "width " << w;
    }
    // The width scales with the transform.
    Image img(40, 40);
    Canvas c(img);
    c.scale(2);
    c.stroke(line(2, 10, 18, 10), Color::white(), 3);
    EXPECT_NEAR(columnCoverage(img, 20), 6.0, 0.02);
}

TEST(CanvasStroke, CapsSetHowFarTheEndsReach) {
    struct Case {
        LineCap cap;
        double length;  // covered along pixel row 10 (just below the centre line) of a 10 px line 4 px wide
    };
    // Round: each half disc adds the mean of sqrt(4 - dy^2) over dy in 0..1, about 1.913.
    for (const Case& k : {Case{LineCap::Butt, 10.0}, Case{LineCap::Square, 14.0}, Case{LineCap::Round, 13.826}}) {
        Image img(30, 20);
        Canvas c(img);
        c.stroke(line(10, 10, 20, 10), Color::white(), 4, LineJoin::Miter, k.cap);
        EXPECT_NEAR(rowCoverage(img, 10), k.length, 0.05) << int(k.cap);
    }
    // Round ends are half discs: 10x4 plus a whole disc of radius 2.
    Image img(30, 20);
    Canvas c(img);
    c.stroke(line(10, 10, 20, 10), Color::white(), 4, LineJoin::Miter, LineCap::Round);
    EXPECT_NEAR(area(img), 40.0 + 3.14159 * 4.0, 0.5);
}

TEST(CanvasStroke, JoinsShapeTheOuterCorner) {
    // A right angle at (20, 20); the miter fills the outer corner square, bevel cuts it in half,
    // round leaves a quarter disc.
    auto corner = [](LineJoin j) {
        Image img(40, 40);
        Canvas c(img);
        Path p;
        p.moveTo(20, 35).lineTo(20, 20).lineTo(35, 20);
        c.stroke(p, Color::white(), 8, j);
        return img;
    };
    Image miter = corner(LineJoin::Miter), bevel = corner(LineJoin::Bevel), round = corner(LineJoin::Round);
    // The outer corner pixel (16..17, 16..17) is only reached by the miter.
    EXPECT_EQ(miter.pixel(16, 16).a, 255);
    EXPECT_EQ(bevel.pixel(16, 16).a, 0);
    EXPECT_EQ(round.pixel(16, 16).a, 0);
    // Corner square area 16: miter all of it, bevel half, round a quarter disc (4 pi).
    double base = area(bevel) - 8.0;
    EXPECT_NEAR(area(miter) - base, 16.0, 0.3);
    EXPECT_NEAR(area(round) - base, 3.14159 * 4.0, 0.3);
}

TEST(CanvasStroke, SharpMiterFallsBackToBevelPastTheLimit) {
    auto spike = [](float limit) {
        Image img(60, 60);
        Canvas c(img);
        Path p;
        p.moveTo(20, 58).lineTo(30, 25).lineTo(32, 58);  // a 20 degree turn: miter 5.7 half-widths long
        StrokeStyle s;
        s.width = 4;
        s.join = LineJoin::Miter;
        s.miterLimit = limit;
        c.stroke(p, Color::white(), s);
        return img;
    };
    Image limited = spike(4), unlimited = spike(100);
    auto topInk = [](const Image& img) {
        for (int y = 0; y < img.height(); ++y)
            if (rowCoverage(img, y) > 0.1) return y;
        return img.height();
    };
    EXPECT_LT(topInk(unlimited), topInk(limited) - 5);
}

TEST(CanvasStroke, ClosedOutlineIsHollowAndSeamless) {
    Image img(30, 30);
    Canvas c(img);
    Path p;
    p.addRect({5, 5, 20, 20});
    c.stroke(p, Color::white(), 2);
    EXPECT_EQ(img.pixel(15, 15).a, 0);
    EXPECT_EQ(img.pixel(5, 15).a, 255);
    // Mitered square ring 22x22 minus 18x18: overlapping pieces must not add up.
    EXPECT_NEAR(area(img), 22.0 * 22.0 - 18.0 * 18.0, 0.1);
    for (int x = 4; x < 26; ++x) ASSERT_EQ(img.pixel(x, 4).a, 255) << x;  // no gap at the corners
}

TEST(CanvasStroke, CurvedStrokeHasEvenWidth) {
    // A ring from a stroked circle: area = 2 pi r w.
    Image img(80, 80);
    Canvas c(img);
    Path p;
    p.addCircle(40, 40, 25);
    c.stroke(p, Color::white(), 3, LineJoin::Round);
    EXPECT_NEAR(area(img), 2 * 3.14159 * 25 * 3, 2 * 3.14159 * 25 * 3 * 0.01);
    EXPECT_EQ(img.pixel(40, 40).a, 0);
}

TEST(CanvasStroke, HairlinesFadeInsteadOfVanishing) {
    Image img(20, 20);
    Canvas c(img);
    c.stroke(line(2, 10, 18, 10), Color::white(), 0.25f);
    EXPECT_NEAR(columnCoverage(img, 10), 0.25, 0.02);
}

TEST(CanvasStroke, DotsForZeroLengthLinesOnlyWithCaps) {
    auto dot = [](LineCap cap) {
        Image img(20, 20);
        Canvas c(img);
        c.stroke(line(10, 10, 10, 10), Color::white(), 6, LineJoin::Miter, cap);
        return area(img);
    };
    EXPECT_EQ(dot(LineCap::Butt), 0.0);
    EXPECT_NEAR(dot(LineCap::Square), 36.0, 0.1);
    EXPECT_NEAR(dot(LineCap::Round), 3.14159 * 9, 0.5);
}

// A canvas keeps the paths it has flattened and the outlines it has stroked: the same path again
// with another width, join, cap, miter limit or scale, an edited path and a copy of it all fill
// and stroke as on a new canvas.
TEST(CanvasStroke, KeptOutlinesFollowThePathAndTheStyle) {
    Path p;
    p.moveTo(10, 10).quadTo(70, 0, 60, 40).lineTo(20, 50);
    const Path copy = p;
    Path edited = p;
    edited.lineTo(70, 70);
    StrokeStyle thin, wider, wide, sharp;
    thin.width = 2.f;
    wider.width = 4.f;
    wide.width = 7.f;
    wide.join = LineJoin::Round;
    wide.cap = LineCap::Square;
    sharp.width = 5.f;
    sharp.miterLimit = 12.f;
    struct Step {
        const Path* path;
        StrokeStyle style;
        float scale;
    };
    const Step steps[] = {{&p, thin, 1.f},      {&p, wider, 1.f}, {&p, wide, 1.f}, {&p, sharp, 1.f},    {&copy, thin, 1.f},
                          {&edited, thin, 1.f}, {&p, thin, 0.5f}, {&p, thin, 1.f}, {&edited, wide, 1.3f}};
    Image kept(80, 80, Rgba8{255, 255, 255, 255});
    Canvas c(kept);
    for (const Step& s : steps) {
        kept = Image(80, 80, Rgba8{255, 255, 255, 255});
        c.restart(kept);
        Image fresh(80, 80, Rgba8{255, 255, 255, 255});
        Canvas n(fresh);
        for (Canvas* d : {&c, &n}) {
            d->scale(s.scale);
            d->fill(*s.path, Color::hex(0xc08020, 0.6f));
            d->stroke(*s.path, Color::hex(0x204060), s.style);
        }
        int differing = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) differing += kept.pixel(x, y) != fresh.pixel(x, y);
        EXPECT_EQ(differing, 0) << "step " << (&s - steps);
    }
}
