#pragma once
// A polyline through points, in local units (or world units when useWorldSpace).
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    PURR_CLONEABLE(LineRenderer)
    std::vector<Vec3> positions;
    bool useWorldSpace = false;
    bool loop = false;
    float width = 0.1f;
    Color startColor = Color::white(), endColor = Color::white();

    RectF localBounds() const override;
    void draw(DrawContext& ctx) const override;
    bool drawKey(DrawKey& key) const override;

private:
    std::vector<Point> localPoints() const;
};

}  // namespace engine
