#include "engine/render/Gui.h"

namespace engine {

void Gui::label(const RectF& rect, std::string text, const GuiStyle& style) {
    labels_.push_back({rect, std::move(text), style});
}

}  // namespace engine
