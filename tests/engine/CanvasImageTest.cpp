// Drawing images: placement, scaling, rotation, source rects, tint, alpha, patterns.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Canvas.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;

// 4x4 quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
Image quadrants() {
    Image img(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            Rgba8 c = y < 2 ? (x < 2 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 255, 0, 255})
                            : (x < 2 ? Rgba8{0, 0, 255, 255} : Rgba8{255, 255, 255, 255});
            img.setPixel(x, y, c);
        }
    return img;
}

IntRect inkBounds(const Image& img) {
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y).a > 127) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? IntRect{} : IntRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

TEST(CanvasImage, TranslatedImageIsCopiedTexelForTexel) {
    Image src = quadrants();
    Image img(10, 10);
    Canvas c(img);
    c.translate(3, 5);
    c.drawImage(src, Affine::identity());
    EXPECT_EQ(img.pixel(3, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(img.pixel(6, 5), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(img.pixel(3, 8), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(img.pixel(6, 8), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(inkBounds(img), (IntRect{3, 5, 4, 4}));
}

TEST(CanvasImage, ScaledImageFillsItsDestination) {
    Image src = quadrants();
    Image img(20, 20);
    Canvas c(img);
    c.drawImage(src, RectF{2, 4, 16, 8});
    EXPECT_EQ(inkBounds(img), (IntRect{2, 4, 16, 8}));
    EXPECT_EQ(img.pixel(3, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(img.pixel(16, 10), (Rgba8{255, 255, 255, 255}));
    // Bilinear: the middle of the top edge blends red into green.
    Rgba8 mid = img.pixel(10, 5);
    EXPECT_GT(mid.r, 60);
    EXPECT_GT(mid.g, 60);
}

TEST(CanvasImage, RotatedImageLandsWhereTheTransformSays) {
    Image src = quadrants();
    Image img(20, 20);
    Canvas c(img);
    // Turn a quarter clockwise about the image centre, drawn at 4x around (10, 10).
    c.translate(10, 10);
    c.rotate(kPi / 2);
    c.scale(4);
    c.drawImage(src, Affine::translation(-2, -2));
    EXPECT_EQ(inkBounds(img), (IntRect{2, 2, 16, 16}));
    // The red top-left quadrant is now top-right, blue bottom-left becomes top-left.
    EXPECT_EQ(img.pixel(15, 4), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(img.pixel(4, 4), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(img.pixel(15, 15), (Rgba8{0, 255, 0, 255}));
}

TEST(CanvasImage, SourceRectPicksATileWithoutBleeding) {
    Image src = quadrants();
    Image img(20, 20);
    Canvas c(img);
    // The green tile, stretched: no red from its left neighbour may leak in.
    c.drawImage(src, RectF{0, 0, 20, 20}, Color::white(), 1.f, RectF{2, 0, 2, 2});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(img.pixel(x, y), (Rgba8{0, 255, 0, 255})) << x << "," << y;
}

TEST(CanvasImage, TintAndAlphaMultiply) {
    Image src(2, 2, {255, 255, 255, 255});
    struct Case {
        Color tint;
        float alpha;
        Rgba8 want;  // over opaque black
    };
    for (const Case& k : {Case{Color::hex(0xFF0000), 1.f, {255, 0, 0, 255}},
                          Case{Color::white(), 0.5f, {128, 128, 128, 255}},
                          Case{Color::hex(0x00FF00, 0.5f), 0.5f, {0, 64, 0, 255}}}) {
        for (bool aligned : {true, false}) {
            Image img(4, 4, {0, 0, 0, 255});
            Canvas c(img);
            if (aligned) c.drawImage(src, Affine::translation(1, 1), k.tint, k.alpha);
            else c.drawImage(src, RectF{0, 0, 4, 4}, k.tint, k.alpha);
            Rgba8 got = img.pixel(1, 1);
            EXPECT_NEAR(got.r, k.want.r, 1);
            EXPECT_NEAR(got.g, k.want.g, 1);
            EXPECT_NEAR(got.b, k.want.b, 1);
        }
    }
}

TEST(CanvasImage, TransparentTexelsDoNotDarkenEdges) {
    // A white texel next to a fully transparent black one: filtering must not pull in black.
    Image src(2, 1);
    src.setPixel(0, 0, {255, 255, 255, 255});
    src.setPixel(1, 0, {0, 0, 0, 0});
    Image img(20, 4);
    Canvas c(img);
    c.drawImage(src, RectF{0, 0, 20, 4});
    Rgba8 mid = img.pixel(10, 1);
    EXPECT_GT(mid.a, 40);
    EXPECT_LT(mid.a, 215);
    EXPECT_EQ(mid.r, 255);
}

TEST(CanvasImage, PatternPaintTilesAShape) {
    auto tile = std::make_shared<Image>(quadrants());
    Image img(16, 16);
    Canvas c(img);
    c.fillRect({0, 0, 16, 16}, Paint::pattern(tile));
    EXPECT_EQ(img.pixel(0, 0), img.pixel(4, 4));
    EXPECT_EQ(img.pixel(8, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(img.pixel(14, 14), (Rgba8{255, 255, 255, 255}));
}

// A tiled pattern samples as the same picture laid out many times over would: stretched (the
// texel steps by less than one a pixel), shrunk (by several, and by more than a tile), turned
// (the steps go backwards too) and far from the origin.
TEST(CanvasImage, RepeatingPatternMatchesThePictureLaidOutTileByTile) {
    Image tile(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            tile.setPixel(x, y, Rgba8{uint8_t(40 * x + 7), uint8_t(90 * y + 11), uint8_t(13 * (x + y)), 255});
    constexpr int kTimes = 40;
    Image laid(5 * kTimes, 3 * kTimes);
    for (int y = 0; y < laid.height(); ++y)
        for (int x = 0; x < laid.width(); ++x) laid.setPixel(x, y, tile.pixel(x % 5, y % 3));
    auto tiled = std::make_shared<Image>(tile);
    auto whole = std::make_shared<Image>(laid);
    struct Case {
        const char* what;
        float scale, angle;
    };
    for (Case k : {Case{"stretched", 3.7f, 0.f}, Case{"shrunk", 0.45f, 0.f}, Case{"shrunk past a tile", 0.13f, 0.f},
                   Case{"turned", 1.9f, 2.2f}, Case{"turned and shrunk", 0.3f, -0.7f}}) {
        // The laid-out picture's middle sits under the drawing, so clamping never comes in.
        const Affine m = Affine::rotation(k.angle) * Affine::scaling(k.scale, k.scale) *
                         Affine::translation(-2.5f * kTimes - 0.3f, -1.5f * kTimes - 0.6f);
        const Affine placed = Affine::translation(24.f, 20.f) * m;
        Image a(48, 40), b(48, 40);
        Canvas ca(a), cb(b);
        const float r = std::min(1.2f * kTimes * k.scale, 18.f);
        Path circle;
        circle.addCircle(24.f, 20.f, r);
        ca.fill(circle, Paint::pattern(tiled, placed, true));
        cb.fill(circle, Paint::pattern(whole, placed, false));
        int differing = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 48; ++x) differing += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(differing, 0) << k.what;
        EXPECT_GT(inkBounds(a).w, 4) << k.what;
    }
}
