// Partial redraws: a draw limited to a region of the target makes, inside it, the pixels the
// whole draw makes there, and nothing outside it; the footprint says where a draw can reach.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Canvas.h"

using namespace engine;

namespace {

struct Drawing {
    const char* what;
    std::function<void(Canvas&)> draw;
};

const std::vector<Drawing>& drawings() {
    static const std::vector<Drawing> all = [] {
        auto checker = std::make_shared<Image>(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) checker->setPixel(x, y, (x + y) % 2 ? Rgba8{250, 40, 40, 255} : Rgba8{20, 20, 200, 160});
        std::vector<Drawing> d;
        d.push_back({"gradient ellipse", [](Canvas& c) {
                         Path p;
                         p.addEllipse(60, 50, 47, 33);
                         c.fill(p, Paint::linear({13, 20}, {107, 80}, {{0, Color::hex(0xff8800)}, {1, Color::hex(0x2040ff, 0.5f)}}));
                     }});
        d.push_back({"radial glow, rotated", [](Canvas& c) {
                         c.translate(60, 50);
                         c.rotate(0.4f);
                         Path p;
                         p.addRoundedRect({-40, -30, 80, 60}, 12);
                         c.fill(p, Paint::radial({0, 0}, 45, {{0, Color::white()}, {1, Color::hex(0x40a040, 0.2f)}}));
                     }});
        // A figure eight crosses itself: its rows around the crossing are sampled, in part
        // draws as in the whole one.
        d.push_back({"self-crossing stroke", [](Canvas& c) {
                         Path p;
                         p.moveTo(15, 20).cubicTo(110, 90, 110, 10, 15, 80).lineTo(100, 45).close();
                         c.stroke(p, Color::hex(0x402010, 0.8f), 7.5f, LineJoin::Miter, LineCap::Butt);
                         Path bow;  // two strokes crossing at a shallow angle: close for many rows
                         bow.moveTo(8, 30).lineTo(112, 58).moveTo(8, 62).lineTo(112, 38);
                         c.stroke(bow, Color::hex(0x2060c0, 0.7f), 5.f, LineJoin::Round, LineCap::Round);
                     }});
        d.push_back({"pattern", [checker](Canvas& c) {
                         Path p;
                         p.addCircle(58, 52, 38);
                         c.fill(p, Paint::pattern(checker, Affine::scaling(5.3f, 4.1f) * Affine::rotation(0.3f)));
                     }});
        d.push_back({"scaled image", [checker](Canvas& c) { c.drawImage(*checker, RectF{11.5f, 7.25f, 93.f, 81.f}); }});
        d.push_back({"clipped hairline", [](Canvas& c) {
                         c.clipRect({20, 10, 70, 70});
                         Path p;
                         p.moveTo(5, 95).lineTo(112, 3);
                         c.stroke(p, Color::white(), 0.4f);
                     }});
        return d;
    }();
    return all;
}

int largestDifference(const Image& a, const Image& b) {
    int most = 0;
    for (size_t i = 0, n = size_t(a.stride()) * size_t(a.height()); i < n; ++i)
        most = std::max(most, std::abs(int(a.data()[i]) - int(b.data()[i])));
    return most;
}

}  // namespace

TEST(CanvasRegion, PartsDrawnOneRegionAtATimeMakeTheWholePicture) {
    const IntRect splits[][3] = {
        {{0, 0, 120, 45}, {0, 45, 120, 55}, {}},                   // across the crossing's rows
        {{0, 0, 57, 100}, {57, 0, 63, 100}, {}},                   // down through the middle
        {{0, 0, 31, 100}, {31, 0, 89, 61}, {31, 61, 89, 39}},      // odd pieces
    };
    for (const Drawing& d : drawings()) {
        Image whole(120, 100, Rgba8{230, 220, 200, 255});
        Canvas cw(whole);
        d.draw(cw);
        for (const auto& split : splits) {
            Image parts(120, 100, Rgba8{230, 220, 200, 255});
            Image elsewhere = parts;
            for (const IntRect& r : split) {
                if (r.empty()) continue;
                Canvas cp(parts);
                cp.setRegion(r);
                d.draw(cp);
            }
            EXPECT_LE(largestDifference(parts, whole), 1) << d.what << ", split at " << split[0].right() << "," << split[0].bottom();
            // One region alone leaves everything outside it as it was.
            Canvas one(elsewhere);
            one.setRegion(split[0]);
            d.draw(one);
            for (int y = 0; y < 100; ++y)
                for (int x = split[0].right(); x < 120; ++x)
                    ASSERT_EQ(elsewhere.pixel(x, y), (Rgba8{230, 220, 200, 255})) << d.what;
        }
    }
}

TEST(CanvasRegion, TheFootprintHoldsEveryPixelADrawChangesWhereverTheRegionIs) {
    for (const Drawing& d : drawings()) {
        const Rgba8 paper{230, 220, 200, 255};
        Image whole(120, 100, paper);
        Canvas cw(whole);
        d.draw(cw);
        // Measured while drawing into a corner that holds none of the shape.
        Image scratch(120, 100, paper);
        Canvas cs(scratch);
        cs.setRegion(IntRect{0, 0, 2, 2});
        cs.recordFootprint(true);
        d.draw(cs);
        IntRect f = cs.footprint();
        ASSERT_FALSE(f.empty()) << d.what;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x)
                if (!(whole.pixel(x, y) == paper)) {
                    ASSERT_TRUE(x >= f.x && y >= f.y && x < f.right() && y < f.bottom()) << d.what << " at " << x << "," << y;
                }
    }
}

// A part draw passes over the shapes that cannot reach its region, so how far a stroke can stray
// from its path matters: long miters, square caps, thick round ends and a stroke under a turn
// and a scale, drawn a small region at a time, make the whole picture.
TEST(CanvasRegion, StrokesReachingPastTheirPathsAreDrawnInEveryRegionTheyReach) {
    auto draw = [](Canvas& c) {
        Path v;  // a 15 degree turn: its miter reaches about 7.7 half-widths past the corner
        v.moveTo(10, 20).lineTo(60, 26.6f).lineTo(10, 33.2f);
        StrokeStyle miter;
        miter.width = 8.f;
        miter.miterLimit = 10.f;
        c.stroke(v, Color::hex(0x203080), miter);
        Path line;
        line.moveTo(20, 70).lineTo(50, 70);
        c.stroke(line, Color::hex(0x806020, 0.8f), 12.f, LineJoin::Bevel, LineCap::Square);
        c.save();
        c.translate(95, 60);
        c.rotate(0.6f);
        c.scale(2.5f, 1.5f);
        Path dot;
        dot.moveTo(0, 0).lineTo(0.01f, 0);
        c.stroke(dot, Color::hex(0x108040), 9.f, LineJoin::Round, LineCap::Round);
        c.restore();
    };
    const Rgba8 paper{230, 220, 200, 255};
    Image whole(120, 100, paper), parts(120, 100, paper);
    Canvas cw(whole);
    draw(cw);
    for (int y = 0; y < 100; y += 10)
        for (int x = 0; x < 120; x += 10) {
            Canvas cp(parts);
            cp.setRegion(IntRect{x, y, 10, 10});
            draw(cp);
        }
    EXPECT_LE(largestDifference(parts, whole), 1);
    // The miter's tip is drawn, well past the corner at x = 60.
    EXPECT_NE(whole.pixel(80, 26), paper);
}

// A canvas started over on another target draws there as a new canvas would: nothing of its
// transform, clip, fade, saves, region or footprint recording carries over.
TEST(CanvasRegion, ACanvasStartedOverDrawsAsANewOne) {
    const Rgba8 paper{230, 220, 200, 255};
    Image first(120, 100, paper), again(120, 100, paper), fresh(120, 100, paper);
    Canvas c(first);
    c.save();
    c.translate(30, 20);
    c.rotate(0.5f);
    c.clipRect({0, 0, 20, 20});
    c.setGlobalAlpha(0.3f);
    c.save();
    c.setRegion(IntRect{5, 5, 10, 10});
    c.recordFootprint(true);
    for (const Drawing& d : drawings()) d.draw(c);
    c.restart(again);
    EXPECT_EQ(c.saveDepth(), 0u);
    EXPECT_FALSE(c.region().has_value());
    Canvas n(fresh);
    for (const Drawing& d : drawings()) {
        d.draw(c);
        d.draw(n);
    }
    EXPECT_EQ(largestDifference(again, fresh), 0);
    EXPECT_TRUE(c.footprint().empty());
}
