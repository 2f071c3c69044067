// The potion dialogs' card: its orange header keeps inside the card's rounded top corners.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "scenes/draw/Slojevi.h"
#include "scenes/rooms/bedroom/Spavaca.h"

using namespace engine;

TEST(VideoDijalozi, TheHeaderKeepsInsideTheCardsRoundedTopCorners) {
    Engine e;
    SceneRenderer renderer{e};
    e.input().setScreenSize(360, 640);  // 64 pixels a unit
    auto& m = e.createObject("Main Camera");
    m.setTag("MainCamera");
    m.setLocalPosition({0, 0, -10});
    auto& glavna = m.addComponent<Camera>();
    glavna.backgroundColor = Color::hex(0x0000ff);  // blue, far from the header's orange
    glavna.cullingMask = ~(1 << scenes::kSlojInterfejs);
    auto& h = e.createObject("HudCamera");
    h.setLocalPosition({0, 0, -10});
    auto& hud = h.addComponent<Camera>();
    hud.depth = 1;
    hud.clearColor = false;
    hud.cullingMask = 1 << scenes::kSlojInterfejs;
    scenes::napraviWatchVideoDijalog(e, {}, nullptr).koren->setActive(true);
    Image img;
    renderer.render(img);
    auto at = [&](float x, float y) {
        Vec3 s = glavna.worldToScreenPoint({x, y, 0});
        return img.pixel(int(s.x), img.height() - 1 - int(s.y));
    };
    auto orange = [](Rgba8 p) { return p.r > 200 && p.g > 90 && p.g < 190 && p.b < 110; };
    // The card's top edge is at y 2.35 and its left side at x -2.4, its corners rounded 0.38
    // (the close button covers the right one).
    EXPECT_TRUE(orange(at(0, 2.2f))) << "the header is drawn along the top";
    Rgba8 kut = at(-2.34f, 2.29f);  // inside both boxes' square corners, outside their rounding
    EXPECT_FALSE(orange(kut)) << "the header pokes out of the card's corner: " << int(kut.r) << "," << int(kut.g) << ","
                              << int(kut.b);
}
