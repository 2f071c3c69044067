// Script verbs that name objects take "Prefix*" for the first active object whose name starts
// so, as a kitchen plate's food is whichever it drew.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

struct Pokazivac : Component {
    std::vector<Vec2> pritisci, pustanja;
    void update() override {
        if (input().getMouseButtonDown(0)) pritisci.push_back(input().mousePosition());
        if (input().getMouseButtonUp(0)) pustanja.push_back(input().mousePosition());
    }
};

}  // namespace

TEST(ScriptImena, APrefixNamesTheFirstActiveObjectThatStartsSo) {
    Engine e;
    Driver drive(e);
    auto& cam = e.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<Camera>();
    e.createObject("HranaPrviSlotSkrivena").setActive(false);
    e.createObject("HranaPrviSlotJabuka").setLocalPosition({-1, -3, 0});
    e.createObject("HranaPrviSlotRiba").setLocalPosition({1, -3, 0});
    e.createObject("UstaTacka").setLocalPosition({0.5f, 1, 0});
    auto& p = e.createObject("Pokazivac").addComponent<Pokazivac>();
    Vec2 jabuka = *drive.screenPointOf("HranaPrviSlotJabuka"), usta = *drive.screenPointOf("UstaTacka");

    std::ostringstream out;
    std::string greska;
    ASSERT_TRUE(drive.run(*parseScript("drag HranaPrviSlot* Usta* 0.25\n"), out, &greska)) << greska;
    ASSERT_EQ(p.pritisci.size(), 1u);
    EXPECT_EQ(p.pritisci[0].x, jabuka.x);
    EXPECT_EQ(p.pritisci[0].y, jabuka.y);
    ASSERT_EQ(p.pustanja.size(), 1u);
    EXPECT_EQ(p.pustanja[0].x, usta.x);

    EXPECT_FALSE(drive.run(*parseScript("tap Nema*\n"), out, &greska));
    EXPECT_EQ(greska, "line 1: no active object named 'Nema*'");
    EXPECT_FALSE(drive.screenPointOf("*"));  // a lone star is a name like any other
}
