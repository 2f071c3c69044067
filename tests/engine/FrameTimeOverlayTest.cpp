// The frame-time overlay: half-second averages of a frame's parts, shown and hidden by a key.
#include <gtest/gtest.h>

#include "engine/backend/FrameTimeOverlay.h"
#include "engine/render/Gui.h"

using namespace engine;

TEST(FrameTimeOverlay, AveragesEachHalfSecondAndShowsOnlyWhenTurnedOn) {
    FrameTimeOverlay o;
    Gui gui;
    o.label(gui);
    EXPECT_TRUE(gui.labels().empty());  // off until toggled
    o.toggle();
    const std::string first = o.text();
    // 30 frames of 1/60 s: logic 0.2 ms, picture 2.4 ms or 4.4 ms, showing 0.4 ms.
    for (int i = 0; i < 29; ++i) o.add(0.0002, i % 2 ? 0.0024 : 0.0044, 0.0004, 1.0 / 60);
    EXPECT_EQ(o.text(), first);  // not half a second yet
    o.add(0.0002, 0.0024, 0.0004, 1.0 / 60);
    EXPECT_EQ(o.text(), "3.60 ms a frame: logic 0.20, picture 3.40\nshown at 60 fps (showing 0.40 ms)");
    o.label(gui);
    ASSERT_EQ(gui.labels().size(), 1u);
    EXPECT_EQ(gui.labels()[0].text, o.text());
    // The next period starts afresh: slow frames show as such.
    for (int i = 0; i < 10; ++i) o.add(0.001, 0.040, 0.009, 0.05);
    EXPECT_EQ(o.text(), "41.00 ms a frame: logic 1.00, picture 40.00\nshown at 20 fps (showing 9.00 ms)");
    o.toggle();
    gui.beginPass();
    o.label(gui);
    EXPECT_TRUE(gui.labels().empty());
}
