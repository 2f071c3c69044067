#pragma once
// A picture on an object: the material's main texture (or its own image), stretched over
// `size` local units around the pivot.
#include <memory>

#include "engine/math/Vec.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    PURR_CLONEABLE(SpriteRenderer)
    std::shared_ptr<const Image> image;  // when null, the material's main texture
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};  // 0,0 bottom-left; 1,1 top-right
    bool flipX = false, flipY = false;

    const Image* picture() const;
    RectF localBounds() const override;
    void draw(DrawContext& ctx) const override;
    bool drawKey(DrawKey& key) const override;
};

}  // namespace engine
