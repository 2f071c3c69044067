#pragma once
// The drawing layers helpers name ("Default", "TextMeni", ...), as the numbered sorting layers
// renderers draw by. "Default" is layer 0; a scene names its other layers before the helpers
// that use them start.
#include <optional>
#include <string>
#include <string_view>

namespace SortingSlojevi {

void imenuj(const std::string& ime, int sloj);
// The layer called `ime`; nothing when no scene named it.
std::optional<int> broj(std::string_view ime);
// Only "Default" again (a new game; tests).
void ponisti();

}  // namespace SortingSlojevi
