#pragma once
// Vector art: a stack of filled and stroked paths in local units, drawn bottom to top.
// Paints are in the same local units (a gradient from (0,-1) to (0,1) spans two units).
#include <optional>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stroker.h"

namespace engine {

struct ShapeLayer {
    Path path;
    std::optional<Paint> fill;
    std::optional<Paint> stroke;
    float strokeWidth = 0.05f;
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Round;
    FillRule rule = FillRule::NonZero;
    bool visible = true;
};

class ShapeRenderer : public Renderer {
public:
    PURR_CLONEABLE(ShapeRenderer)
    std::vector<ShapeLayer> layers;
    // A fill meter: the material's float "_Cutoff" hides what lies above (or, sideways, to the
    // right of) the fraction 1 - cutoff of the shape's bounds, as an alpha-cutout gradient
    // would. A cutoff of 0 shows it all, 1 nothing.
    bool useCutoff = false;
    bool cutoffSideways = false;

    ShapeLayer& add(Path path, std::optional<Paint> fill, std::optional<Paint> stroke = std::nullopt,
                    float strokeWidth = 0.05f);
    RectF localBounds() const override;
    void draw(DrawContext& ctx) const override;
    bool drawKey(DrawKey& key) const override;
};

}  // namespace engine
