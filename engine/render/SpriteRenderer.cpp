/*
 * Draws one picture stretched over the rectangle that size and pivot give, mirrored by starting at
 * the opposite edge with a negated scale.
 */
#include "engine/render/SpriteRenderer.h"

#include <typeinfo>

#include "engine/render/DrawKey.h"

namespace engine {

const Image* SpriteRenderer::picture() const {
    if (image) return image.get();
    return material && material->mainTexture ? material->mainTexture.get() : nullptr;
}

RectF SpriteRenderer::localBounds() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

bool SpriteRenderer::drawKey(DrawKey& key) const {
    // A subclass may draw differently, so only this exact type gives a key.
    if (typeid(*this) != typeid(SpriteRenderer)) return false;
    addSurface(key);
    key.add(image.get()).add(size.x).add(size.y).add(pivot.x).add(pivot.y).add(flipX).add(flipY);
    return true;
}

void SpriteRenderer::draw(DrawContext& ctx) const {
    const Image* img = picture();
    if (!img || img->width() == 0 || img->height() == 0) return;
    RectF b = localBounds();
    // Image rows run top to bottom; local y runs up.
    float sx = b.w / float(img->width()) * (flipX ? -1.0f : 1.0f);
    float sy = -b.h / float(img->height()) * (flipY ? -1.0f : 1.0f);
    float tx = flipX ? b.right() : b.x;
    // Without flipY, row 0 sits at the upper edge and sy is negative: size 1 and pivot 0.5 run
    // from 0.5 down to -0.5.
    float ty = flipY ? b.y : b.bottom();
    Affine placement{sx, 0, 0, sy, tx, ty};
    Color c = finalColor();
    ctx.canvas.drawImage(*img, placement, {c.r, c.g, c.b, 1}, c.a);
}

}  // namespace engine
