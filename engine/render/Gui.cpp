#include "engine/render/Gui.h"

#include "engine/core/Engine.h"

namespace engine {

// The engine's accessor lives with the service, so core names no render type.
Gui& Engine::gui() { return gui_ ? *gui_ : install(gui_, std::make_unique<Gui>()); }

void Gui::label(const RectF& rect, std::string text, const GuiStyle& style) {
    labels_.push_back({rect, std::move(text), style});
}

}  // namespace engine
