#pragma once
// Art drawn once into a picture: for pieces shown many times at once (platforms, items, clouds),
// copying a finished picture costs far less than rasterizing their shapes again every frame.
#include <functional>
#include <memory>

#include "engine/render/Image.h"

namespace engine {
class GameObject;
class ShapeRenderer;
class SpriteRenderer;
}  // namespace engine

namespace scenes::crtez {

struct GotovaSlika {
    std::shared_ptr<const engine::Image> slika;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the local box it covers (y up)
};

// What `crtaj` draws into a shape renderer (local units, y up) over the box (x0, y0)-(x1, y1),
// rasterized at `tacaka` pixels a unit.
GotovaSlika nacrtajJednom(float x0, float y0, float x1, float y1, float tacaka,
                          const std::function<void(engine::ShapeRenderer&)>& crtaj);
// Shows `s` on `o` at the size it was drawn, placed as it was drawn.
engine::SpriteRenderer& prikaziSliku(engine::GameObject& o, const GotovaSlika& s, int sortingLayer, int sortingOrder);

}  // namespace scenes::crtez
