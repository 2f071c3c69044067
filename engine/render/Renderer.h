#pragma once
// Something drawn for an object. A renderer draws in its object's local space (x right, y up,
// world units); the scene renderer sets the canvas transform from the object's transform and
// the camera. Drawing order: sorting layer, then order in layer, then far before near.
#include <memory>

#include "engine/animation/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/render/Canvas.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

namespace engine {

class TextRenderer;

struct DrawContext {
    Canvas& canvas;            // transform: the object's local space to image pixels (y up)
    TextRenderer* text;        // may be null when no fonts are available
    float pixelsPerUnit;       // how many image pixels one local unit spans (for detail levels)
};

class Renderer : public Component, public ColorTarget {
public:
    Renderer();
    Renderer(const Renderer& o);
    int sortingLayer = 0;   // higher layers draw on top
    int sortingOrder = 0;   // within a layer, higher draws on top
    Color color = Color::white();  // tint over the material's colour
    // Shared with other renderers when given the same pointer (changing it changes all).
    std::shared_ptr<Material> material;
    // The material's colour times the tint.
    Color finalColor() const;
    // Drawn last frame by some camera.
    bool isVisible() const { return visible_; }

    // Local-space bounds, for visibility.
    virtual RectF localBounds() const = 0;
    virtual void draw(DrawContext& ctx) const = 0;

    Color animatedColor() const override { return color; }
    void setAnimatedColor(const Color& c) override { color = c; }

private:
    friend class SceneRenderer;
    bool visible_ = false;
};

}  // namespace engine
