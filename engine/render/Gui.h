#pragma once
// The immediate-mode interface pass: components call label() from onGUI and it is drawn over
// the scene this frame. Rectangles are in screen pixels with the origin top-left, y down.
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

struct GuiStyle {
    float fontSize = 22;
    Color color = Color::white();
    Color background = Color::transparent();
    bool centered = true;
    bool wordWrap = true;
};

// The engine's interface-pass service (Engine::gui()).
class Gui : public Service {
public:
    struct Label {
        RectF rect;
        std::string text;
        GuiStyle style;
    };
    void label(const RectF& rect, std::string text, const GuiStyle& style = {});
    const std::vector<Label>& labels() const { return labels_; }
    // The engine clears the list before each interface pass.
    void beginPass() { labels_.clear(); }
    void beforeInterfacePass() override { beginPass(); }

private:
    std::vector<Label> labels_;
};

}  // namespace engine
