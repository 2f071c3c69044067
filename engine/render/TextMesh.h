#pragma once
// A 3D text: a string drawn in the object's plane. `lineHeight` is the em size in local units.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

class TextMesh : public Renderer {
public:
    PURR_CLONEABLE(TextMesh)
    enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    std::string text;
    std::string font = "normal";  // "normal", "bold" or "thai"
    float lineHeight = 0.5f;
    Anchor anchor = Anchor::MiddleCenter;
    HAlign alignment = HAlign::Center;
    float outlineWidth = 0;  // local units
    Color outlineColor = Color::black();

    RectF localBounds() const override;
    void draw(DrawContext& ctx) const override;
    bool drawKey(DrawKey& key) const override;
    // Set by the scene renderer from the last measure (local units), for bounds.
    mutable float measuredWidth = 0, measuredHeight = 0;
};

}  // namespace engine
