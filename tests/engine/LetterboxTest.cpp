// Where the portrait image sits in a desktop window and where clicks land in the game.
#include <gtest/gtest.h>

#include "engine/backend/Letterbox.h"

using namespace engine;

TEST(Letterbox, FitGivesTheLargestPortraitSizeInTheDrawable) {
    struct Case { PixelSize area, expected; };
    for (auto c : {
             Case{{540, 960}, {540, 960}},     // exactly 9:16
             Case{{1080, 1920}, {1080, 1920}},  // the same window on a 2x screen
             Case{{1920, 1080}, {608, 1080}},   // landscape: full height, bars left and right
             Case{{1000, 1000}, {563, 1000}},   // 562.5 rounds to the nearest pixel
             Case{{500, 1200}, {500, 889}},     // taller than 9:16: full width, bars above and below
             Case{{1, 1}, {1, 1}},              // never rounds to nothing
             Case{{3, 1000}, {3, 5}},
             Case{{0, 960}, {}},                // a minimised window has no drawable
             Case{{540, -1}, {}},
         }) {
        EXPECT_EQ(Letterbox::fit(c.area), c.expected) << c.area.width << "x" << c.area.height;
        if (!c.expected.empty()) {
            EXPECT_LE(c.expected.width, c.area.width);
            EXPECT_LE(c.expected.height, c.area.height);
        }
    }
    EXPECT_EQ(Letterbox::fit({100, 100}, 0, 16), PixelSize{});
    EXPECT_EQ(Letterbox::fit({100, 100}, 1, 1), (PixelSize{100, 100}));
}

TEST(Letterbox, ContentRectCentresTheImageKeepingItsAspect) {
    struct Case { PixelSize drawable, content; IntRect expected; };
    for (auto c : {
             Case{{540, 960}, {540, 960}, {0, 0, 540, 960}},
             Case{{1920, 1080}, {608, 1080}, {656, 0, 608, 1080}},  // the fit size maps 1:1
             Case{{500, 1200}, {500, 889}, {0, 155, 500, 889}},
             // A frame drawn before a resize is scaled to the new drawable.
             Case{{1080, 1920}, {540, 960}, {0, 0, 1080, 1920}},
             Case{{1000, 1000}, {540, 960}, {218, 0, 563, 1000}},  // an odd bar width leaves the extra pixel on the right
             Case{{0, 0}, {540, 960}, {}},
             Case{{540, 960}, {0, 0}, {}},
         })
        EXPECT_EQ(Letterbox::contentRect(c.drawable, c.content), c.expected)
            << c.drawable.width << "x" << c.drawable.height << " showing " << c.content.width << "x" << c.content.height;
}

TEST(Letterbox, WindowPointsBecomeGamePointsWithYUp) {
    // A landscape window: the 608 x 1080 image sits at x 656..1264.
    Letterbox lb({1920, 1080}, {1920, 1080}, {608, 1080});
    struct Case { Vec2 window, game; bool inside; };
    for (auto c : {
             Case{{656, 0}, {0, 1080}, false},        // top-left corner of the image: y = height is just off it
             Case{{656.5f, 0.5f}, {0.5f, 1079.5f}, true},  // centre of its top-left pixel
             Case{{656, 1079}, {0, 1}, true},
             Case{{960, 540}, {304, 540}, true},      // window centre is the image centre
             Case{{1263.5f, 1079.5f}, {607.5f, 0.5f}, true},
             Case{{1264, 540}, {608, 540}, false},    // first column of the right bar
             Case{{100, 540}, {-556, 540}, false},    // left bar
         }) {
        Vec2 g = lb.toGame(c.window);
        EXPECT_FLOAT_EQ(g.x, c.game.x) << c.window.x << "," << c.window.y;
        EXPECT_FLOAT_EQ(g.y, c.game.y) << c.window.x << "," << c.window.y;
        EXPECT_EQ(lb.inside(g), c.inside) << c.window.x << "," << c.window.y;
        Vec2 back = lb.toWindow(g);
        EXPECT_NEAR(back.x, c.window.x, 1e-3);
        EXPECT_NEAR(back.y, c.window.y, 1e-3);
    }
}

TEST(Letterbox, HighDpiAndScaledImagesMapToGamePixels) {
    // A 540 x 960 window whose drawable is 1080 x 1920: the game renders at 1080 x 1920, and a
    // window unit covers two game pixels.
    Letterbox retina({540, 960}, {1080, 1920}, Letterbox::fit({1080, 1920}));
    Vec2 g = retina.toGame({270, 240});
    EXPECT_FLOAT_EQ(g.x, 540);
    EXPECT_FLOAT_EQ(g.y, 1440);

    // A frame still 540 x 960 shown in a window grown to 1080 x 1920 (drawn before the resize):
    // clicks land on the pixels of that frame, where the player sees them.
    Letterbox stale({1080, 1920}, {1080, 1920}, {540, 960});
    g = stale.toGame({1080 - 2, 2});
    EXPECT_FLOAT_EQ(g.x, 539);
    EXPECT_FLOAT_EQ(g.y, 959);
}

TEST(Letterbox, ClampKeepsDragsOnTheImageAndEmptyWindowsMapNothing) {
    Letterbox lb({1920, 1080}, {1920, 1080}, {608, 1080});
    EXPECT_EQ(lb.clamp({-50, 2000}), (Vec2{0, 1080}));
    EXPECT_EQ(lb.clamp({700, -3}), (Vec2{608, 0}));
    EXPECT_EQ(lb.clamp({10, 20}), (Vec2{10, 20}));

    for (Letterbox empty : {Letterbox{}, Letterbox({0, 0}, {0, 0}, {608, 1080}), Letterbox({1920, 1080}, {1920, 1080}, {0, 0})}) {
        EXPECT_FALSE(empty.valid());
        EXPECT_EQ(empty.toGame({100, 100}), Vec2{});
        EXPECT_FALSE(empty.inside(empty.toGame({100, 100})));
    }
}
