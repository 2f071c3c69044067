#pragma once
// Something drawn for an object. A renderer draws in its object's local space (x right, y up,
// world units); the scene renderer sets the canvas transform from the object's transform and
// the camera. Drawing order: sorting layer, then order in layer, then far before near.
// Every renderer is on the world's list of renderers from the moment it is added, and the
// scene renderer walks that list; each renderer keeps where its object's axes land in the
// world until the object (or an ancestor) moves.
#include <cstdint>
#include <memory>

#include "engine/render/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/render/Canvas.h"
#include "engine/render/Geometry.h"
#include "engine/math/Vec.h"
#include "engine/render/Material.h"

namespace engine {

class DrawKey;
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
    // Adds to `key` everything draw() depends on besides the canvas transform (which the scene
    // renderer adds), so that a picture that did not change is kept instead of drawn again.
    // Returns false when it cannot tell; such a renderer is drawn every frame. A subclass that
    // draws something of its own must say so here (or keep returning false).
    virtual bool drawKey(DrawKey& key) const;

    Color animatedColor() const override { return color; }
    void setAnimatedColor(const Color& c) override { color = c; }

    // The object's position, origin and x and y axis ends in world space, as of pose stamp
    // `stamp` (see GameObject::poseStamp); worked out again only when the object has moved.
    struct Placement {
        bool known = false;
        uint64_t stamp = 0;
        Vec3 position, origin, xEnd, yEnd;
    };
    const Placement& placement() const;

protected:
    // The tint and the material (its colour, texture and float properties), for drawKey.
    void addSurface(DrawKey& key) const;

private:
    friend class SceneRenderer;
    mutable Placement placement_;
    bool visible_ = false;
    uint64_t seenInPass_ = 0;  // the visibility pass that last saw it on screen
};

}  // namespace engine
