/*
 * Rasterizes a drawing into an image once and shows it through a sprite. The local box travels
 * with the image, because prikaziSliku needs it to restore the size and position.
 */
#include "scenes/draw/GotovaSlika.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace scenes::crtez {

GotovaSlika nacrtajJednom(float x0, float y0, float x1, float y1, float tacaka,
                          const std::function<void(engine::ShapeRenderer&)>& crtaj) {
    engine::ShapeRenderer r;
    crtaj(r);
    // Rounded up so a partial last pixel is kept: 1.5 units at 33 pixels a unit need 49.5, so 50.
    auto slika = std::make_shared<engine::Image>(int(std::ceil((x1 - x0) * tacaka)), int(std::ceil((y1 - y0) * tacaka)));
    engine::Canvas c(*slika);
    c.clear();
    // Local units (y up) onto the picture's pixels (y down).
    c.setTransform({tacaka, 0, 0, -tacaka, -x0 * tacaka, y1 * tacaka});
    engine::DrawContext ctx{c, nullptr, tacaka};
    r.draw(ctx);
    return {std::move(slika), x0, y0, x1, y1};
}

engine::SpriteRenderer& prikaziSliku(engine::GameObject& o, const GotovaSlika& s, int sortingLayer, int sortingOrder) {
    auto& sprite = o.addComponent<engine::SpriteRenderer>();
    sprite.image = s.slika;
    sprite.size = {s.x1 - s.x0, s.y1 - s.y0};
    // Puts the drawing's local origin on the object's own. A box from x = -1 to 3 gives a pivot of
    // 0.25. The box must have width and height, as both are divisors.
    sprite.pivot = {-s.x0 / (s.x1 - s.x0), -s.y0 / (s.y1 - s.y0)};
    sprite.sortingLayer = sortingLayer;
    sprite.sortingOrder = sortingOrder;
    return sprite;
}

}  // namespace scenes::crtez
