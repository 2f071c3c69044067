#pragma once
// What the layer helpers share: the renderer on the component's object goes to the named
// drawing layer at `red` (no order: the order it has stays). An unknown name is logged and
// changes nothing.
#include <optional>
#include <string>

namespace engine { class Component; }

void naSloj(engine::Component& c, const std::string& sloj, std::optional<int> red);
