/*
 * Sums the parts of each frame until half a second of real time has gathered, then formats the
 * averages once and starts again from zero; drawing just repeats the last text.
 */
#include "engine/backend/FrameTimeOverlay.h"

#include <cstdio>

#include "engine/render/Gui.h"

namespace engine {

void FrameTimeOverlay::add(double logic, double draw, double show, double sinceLastFrame) {
    logic_ += logic;
    draw_ += draw;
    show_ += show;
    elapsed_ += sinceLastFrame;
    ++frames_;
    if (elapsed_ + 1e-9 < kPeriod) return;  // sums of frame times fall a hair short
    // Turns summed seconds into milliseconds per frame: 0.06 s of logic over 30 frames is 0.06 *
    // 1000 / 30 = 2.00.
    const double n = frames_, ms = 1000.0 / n;
    char line[160];
    std::snprintf(line, sizeof line, "%.2f ms a frame: logic %.2f, picture %.2f\nshown at %.0f fps (showing %.2f ms)",
                  (logic_ + draw_) * ms, logic_ * ms, draw_ * ms, n / elapsed_, show_ * ms);
    text_ = line;
    logic_ = draw_ = show_ = elapsed_ = 0;
    frames_ = 0;
}

void FrameTimeOverlay::label(Gui& gui) const {
    if (!shown_) return;
    GuiStyle style;
    style.fontSize = 14;
    style.color = {1, 1, 0.85f, 1};
    style.background = {0, 0, 0, 0.6f};
    style.centered = false;
    style.wordWrap = false;
    gui.label({6, 6, 330, 42}, text_, style);
}

}  // namespace engine
