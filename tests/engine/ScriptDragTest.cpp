// The script verb "drag": parsed with its optional seconds, and played as a press on one object,
// a slide one step a frame, and a release on the other.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

using namespace engine;

TEST(ScriptDrag, ParsesItsSecondsAndRejectsBadForms) {
    auto ok = parseScript("drag HranaPrviSlot* UstaTacka\ndrag A B 1.25\n");
    ASSERT_TRUE(ok.ok()) << ok.error;
    ASSERT_EQ(ok.lines.size(), 2u);
    EXPECT_EQ(ok.lines[0].verb, ScriptLine::Verb::Drag);
    EXPECT_EQ(ok.lines[0].name, "HranaPrviSlot*");
    EXPECT_EQ(ok.lines[0].message, "UstaTacka");
    EXPECT_DOUBLE_EQ(ok.lines[0].number, 0.5);
    EXPECT_DOUBLE_EQ(ok.lines[1].number, 1.25);
    const std::pair<const char*, const char*> lose[] = {
        {"wait 1\ndrag A\n", "line 2: expected 'drag FROM TO [SECONDS]'"},
        {"drag A B C D\n", "line 1: expected 'drag FROM TO [SECONDS]'"},
        {"drag A B -1\n", "line 1: '-1' is not a valid number"},
        {"drag A B soon\n", "line 1: 'soon' is not a valid number"},
    };
    for (auto [tekst, greska] : lose) EXPECT_EQ(parseScript(tekst).error, greska) << tekst;
}

namespace {

// Writes down every pointer event the game sees.
struct Pokazivac : Component {
    std::vector<Vec2> pritisci, potezi, pustanja;
    void update() override {
        auto& in = input();
        if (in.getMouseButtonDown(0)) pritisci.push_back(in.mousePosition());
        else if (in.getMouseButton(0)) potezi.push_back(in.mousePosition());
        if (in.getMouseButtonUp(0)) pustanja.push_back(in.mousePosition());
    }
};

}  // namespace

TEST(ScriptDrag, PressesOnOneObjectSlidesAndReleasesOnTheOther) {
    Engine e;
    Driver drive(e);
    auto& cam = e.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<Camera>();
    e.createObject("HranaPrviSlotSkrivena").setActive(false);
    e.createObject("HranaPrviSlotJabuka").setLocalPosition({-1, -3, 0});
    e.createObject("UstaTacka").setLocalPosition({0.5f, 1, 0});
    auto& p = e.createObject("Pokazivac").addComponent<Pokazivac>();
    Vec2 od = *drive.screenPointOf("HranaPrviSlotJabuka"), ka = *drive.screenPointOf("UstaTacka");

    std::ostringstream out;
    ASSERT_TRUE(drive.run(parseScript("drag HranaPrviSlot* UstaTacka 0.25\n"), out)) << drive.error();
    ASSERT_EQ(p.pritisci.size(), 1u);
    EXPECT_EQ(p.pritisci[0].x, od.x);
    EXPECT_EQ(p.pritisci[0].y, od.y);
    ASSERT_EQ(p.potezi.size(), 15u);  // a quarter second at 60 frames a second
    EXPECT_NEAR(p.potezi[7].x, od.x + (ka.x - od.x) * 8 / 15, 0.01f);
    EXPECT_NEAR(p.potezi[7].y, od.y + (ka.y - od.y) * 8 / 15, 0.01f);
    ASSERT_EQ(p.pustanja.size(), 1u);
    EXPECT_EQ(p.pustanja[0].x, ka.x);
    EXPECT_EQ(p.pustanja[0].y, ka.y);

    EXPECT_FALSE(drive.run(parseScript("wait 0.1\ndrag UstaTacka Nigde\n"), out));
    EXPECT_EQ(drive.error(), "line 2: no active object named 'Nigde'");
    EXPECT_EQ(p.pritisci.size(), 1u);  // nothing pressed when the target is missing
}
