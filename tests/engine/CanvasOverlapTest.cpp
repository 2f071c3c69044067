// Strokes whose parts overlap (self-crossings, sharp turns, tight curls) against an exact
// reference, and the fast paths (whole-coverage spans, tinted glyph images) against the
// general ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"

using namespace engine;

namespace {

float distanceToSegment(Point p, Point a, Point b) {
    Point ab = b - a, ap = p - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0.f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.f, 1.f) : 0.f;
    return (ap - ab * t).length();
}

// A stroke with round joins and caps covers exactly the points within half its width of the
// polyline: the reference coverage of each pixel, 16 x 16 samples where the edge passes.
Image roundStrokeReference(const std::vector<Contour>& contours, float halfWidth, int w, int h) {
    auto distance = [&](Point p) {
        float best = 1e9f;
        for (const Contour& c : contours) {
            size_t n = c.points.size();
            for (size_t i = 0; i + 1 < n; ++i)
                best = std::min(best, distanceToSegment(p, c.points[i], c.points[i + 1]));
            if (c.closed && n > 1) best = std::min(best, distanceToSegment(p, c.points[n - 1], c.points[0]));
            if (n == 1) best = std::min(best, (p - c.points[0]).length());
        }
        return best;
    };
    Image ref(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float centre = distance({x + 0.5f, y + 0.5f});
            int inside = 0;
            if (centre < halfWidth - 0.75f) inside = 256;
            else if (centre <= halfWidth + 0.75f)
                for (int sy = 0; sy < 16; ++sy)
                    for (int sx = 0; sx < 16; ++sx)
                        inside += distance({x + (sx + 0.5f) / 16.f, y + (sy + 0.5f) / 16.f}) <= halfWidth;
            uint8_t a = uint8_t(std::min(255, (inside * 255 + 128) / 256));
            ref.setPixel(x, y, {255, 255, 255, a});
        }
    return ref;
}

double coveredArea(const Image& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) sum += img.pixel(x, y).a / 255.0;
    return sum;
}

}  // namespace

TEST(CanvasOverlap, OverlappingStrokePartsUniteExactly) {
    struct Case {
        const char* what;
        Path path;
        float width;
    };
    auto poly = [](std::vector<Point> pts, bool closed = false) {
        Path p;
        p.addPolygon(pts, closed);
        return p;
    };
    std::vector<Point> zigzag;
    for (int i = 0; i <= 24; ++i) zigzag.push_back({8.f + 2.f * float(i), i % 2 ? 29.f : 35.f});
    Path arc;
    arc.moveTo(52, 32).arc(32, 32, 20, 0, 4.5f);
    Path crossingLines = poly({{8, 10.3f}, {56, 54}});
    crossingLines.addPath(poly({{10.2f, 55}, {54, 8.6f}}));
    Path tinyCircle;
    tinyCircle.addCircle(32.3f, 31.7f, 2);
    Case cases[] = {
        {"a line crossing itself", poly({{8, 8}, {56, 55}, {55, 9}, {9, 56}}), 6},
        {"a zigzag with turns too sharp for its segments", poly(zigzag), 6},
        {"a circle smaller than the stroke", tinyCircle, 8},
        {"two subpaths crossing", crossingLines, 5},
        {"a hairpin turning back onto itself", poly({{8, 30}, {52, 30.5f}, {8, 34}}), 7},
        {"a plain arc", arc, 5},
        {"a closed triangle with a sharp tip", poly({{10, 50}, {54, 46}, {12, 40}}, true), 6},
    };
    for (Case& k : cases) {
        Image img(64, 64);
        Canvas c(img);
        c.stroke(k.path, Color::white(), k.width, LineJoin::Round, LineCap::Round);
        std::vector<Contour> contours;
        k.path.flatten(Canvas::kCurveTolerance, contours);
        Image ref = roundStrokeReference(contours, k.width / 2, 64, 64);
        int worst = 0, wx = 0, wy = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                int d = std::abs(int(img.pixel(x, y).a) - int(ref.pixel(x, y).a));
                if (d > worst) worst = d, wx = x, wy = y;
            }
        // Sampled rows are exact across and eighths down; a seam, a doubled edge or a hole is
        // far off that.
        EXPECT_LE(worst, 12) << k.what << " at " << wx << "," << wy;
        double want = coveredArea(ref);
        EXPECT_NEAR(coveredArea(img), want, want * 0.004) << k.what;
    }
}

TEST(CanvasOverlap, SpanFastPathsBlendAsEachPixelWould) {
    // An opaque target takes the vectorised blends; one pixel per row that is not opaque sends
    // the span across it down the per-pixel path. Every other pixel must come out the same.
    const Color translucent{0.2f, 0.55f, 0.9f, 0.6f};
    struct Case {
        const char* what;
        Paint paint;
    };
    const Case cases[] = {
        {"translucent colour", Paint(translucent)},
        {"opaque colour", Paint(Color::hex(0x336699))},
        {"translucent gradient", Paint::linear({0, 0}, {40, 6}, {{0, translucent}, {1, Color::hex(0xFFCC00, 0.9f)}})},
        {"opaque gradient", Paint::linear({0, 0}, {40, 0}, {{0, Color::hex(0xFF0000)}, {1, Color::hex(0x00FF00)}})},
        {"radial fading out", Paint::radial({20, 6}, 18, {{0, Color::white()}, {1, Color::hex(0x0000FF, 0.f)}}, 0.f,
                                            Paint::Spread::Reflect)},
    };
    for (const Case& k : cases) {
        for (bool partial : {false, true}) {
            // A varied background, so that many value pairs meet in the blend.
            Image fast(40, 14), general;
            for (int y = 0; y < 14; ++y)
                for (int x = 0; x < 40; ++x)
                    fast.setPixel(x, y, {uint8_t(x * 6 + y), uint8_t(y * 17 + x * 3), uint8_t((x * y * 7) % 256), 255});
            general = fast;
            for (int y = 0; y < 14; ++y) general.setPixel(20, y, {60, 120, 200, 250});
            Path shape;
            if (partial) shape.addCircle(20.3f, 7.2f, 6.4f);  // edge pixels too
            else shape.addRect({-5, -5, 50, 24});             // every row one whole span
            for (Image* img : {&fast, &general}) {
                Canvas c(*img);
                c.fill(shape, k.paint);
                c.setGlobalAlpha(0.7f);
                c.fill(shape, k.paint);
            }
            for (int y = 0; y < 14; ++y)
                for (int x = 0; x < 40; ++x) {
                    if (x == 20) continue;
                    ASSERT_EQ(fast.pixel(x, y), general.pixel(x, y))
                        << k.what << (partial ? " circle" : " rect") << " at " << x << "," << y;
                }
        }
    }
}

TEST(CanvasOverlap, CrossingRowsAreFoundOnlyWhereEdgesCross) {
    Rasterizer r;
    auto marked = [&](std::vector<std::vector<Point>> loops) {
        r.reset({0, 0, 64, 64});
        for (auto& l : loops) r.addPolygon(l.data(), l.size());
        r.markCrossings();
        return r.markedRows();
    };
    // A ring: two nested loops with shared end points only between neighbours.
    EXPECT_EQ(marked({{{10, 10}, {50, 10}, {50, 50}, {10, 50}}, {{14, 14}, {14, 46}, {46, 46}, {46, 14}}}), 0);
    // A bow tie crosses itself once, at (30, 30): only the rows close by are sampled.
    int bowTie = marked({{{10, 10}, {50, 50}, {50, 10}, {10, 50}}});
    EXPECT_GE(bowTie, 1);
    EXPECT_LE(bowTie, 6);
    // The same shape twice: every edge lies on another.
    std::vector<Point> square{{10, 10}, {50, 12}, {48, 50}, {12, 47}};
    EXPECT_GE(marked({square, square}), 30);
}

TEST(CanvasOverlap, NearlyFlatEdgesStayBetweenTheirEnds) {
    // Edges far flatter than the 1/256 pixel heights are measured in: the rounded height must
    // not carry them past their own ends (here, past the right edge of a small target).
    struct Case {
        const char* what;
        std::vector<Point> pts;
        double area;
    };
    const Case cases[] = {
        {"sliver ending at the right edge", {{0, 5.f}, {20, 5.0025f}, {20, 6.f}, {0, 6.f}}, 20.0 - 0.025},
        {"sliver starting at the right edge", {{20, 9.001f}, {0, 9.0037f}, {0, 11.f}, {20, 11.f}}, 40.0 - 0.027},
        {"flat top over a slanted bottom",
         {{3, 2.f}, {19.99f, 2.0041f}, {19.99f, 2.9f}, {3, 3.f}},
         16.99 * (1 - 0.1041 / 2)},
    };
    for (const Case& k : cases) {
        Image img(21, 14);
        Canvas c(img);
        Path p;
        p.addPolygon(k.pts);
        c.fill(p, Color::white());
        EXPECT_NEAR(coveredArea(img), k.area, 0.1) << k.what;
        float top = 1e9f, bottom = -1e9f;
        for (Point q : k.pts) top = std::min(top, q.y), bottom = std::max(bottom, q.y);
        for (int y = 0; y < 14; ++y) {
            if (y + 1 > top && y < bottom) continue;
            for (int x = 0; x < 21; ++x) ASSERT_EQ(img.pixel(x, y).a, 0) << k.what << " at " << x << "," << y;
        }
    }
}

TEST(CanvasOverlap, TintedGlyphImagesBlendAsTexelByTexel) {
    // Big glyph images look their white texels up in a table; small ones shade each texel.
    // The same image drawn whole and in small pieces must come out the same.
    Image glyphs(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            uint8_t a = uint8_t((x * 7 + y * 13) % 256);
            glyphs.setPixel(x, y, (x + y) % 9 ? Rgba8{255, 255, 255, a} : Rgba8{200, 90, 30, a});
        }
    Image whole(44, 34), pieces(44, 34);
    for (Image* img : {&whole, &pieces})
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 44; ++x)
                img->setPixel(x, y, {uint8_t(x * 5), uint8_t(y * 7), 90, uint8_t(y < 17 ? 255 : 128 + x)});
    const Color tint{0.2f, 0.8f, 0.5f, 0.9f};
    Canvas(whole).drawImage(glyphs, Affine::translation(2, 2), tint, 0.8f);
    Canvas c(pieces);
    for (int py = 0; py < 30; py += 15)
        for (int px = 0; px < 40; px += 20)
            c.drawImage(glyphs, Affine::translation(float(2 + px), float(2 + py)), tint, 0.8f,
                        RectF{float(px), float(py), 20, 15});
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 44; ++x) ASSERT_EQ(whole.pixel(x, y), pieces.pixel(x, y)) << x << "," << y;
}

TEST(CanvasOverlap, GradientRowsMatchTheirPixelByPixelSlots) {
    // Long rows of a gradient are worked out in chunks, a chunk one colour when its ends share a
    // table slot; rows of two pixels take each pixel's slot. A nearly vertical gradient drawn
    // whole and in three-pixel strips must agree on every strip's inner pixels.
    for (Paint::Spread spread : {Paint::Spread::Pad, Paint::Spread::Reflect}) {
        auto g = Paint::linear({0, 1}, {0.02f, 13}, {{0, Color::hex(0x102030)}, {1, Color::hex(0xF0E0D0)}}, spread);
        Image whole(120, 14), strips(120, 14);
        Canvas(whole).fillRect({-1, -1, 122, 16}, g);
        Canvas c(strips);
        for (int x = 0; x < 120; x += 3) c.fillRect({float(x), -1, 3, 16}, g);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 120; ++x) {
                if (x % 3 == 0) continue;
                ASSERT_EQ(whole.pixel(x, y), strips.pixel(x, y)) << x << "," << y;
            }
    }
}
