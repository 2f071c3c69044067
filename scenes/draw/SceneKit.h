#pragma once
// The small vocabulary scene builders are written in.
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"

namespace scenes {

// A named object at a local position under `parent` (a root when null).
engine::GameObject& object(engine::Engine& e, const std::string& name, engine::Vec3 at = {},
                           engine::GameObject* parent = nullptr);
// The scene's main camera: orthographic, looking along +z from z = -10, tagged "MainCamera".
engine::Camera& mainCamera(engine::Engine& e, float orthographicSize = 5.0f, engine::Color background = engine::Color::hex(0x314d79));

}  // namespace scenes
