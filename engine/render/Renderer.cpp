#include "engine/render/Renderer.h"

namespace engine {

Renderer::Renderer() : material(std::make_shared<Material>()) {}

Renderer::Renderer(const Renderer& o)
    : Component(o), ColorTarget(o), sortingLayer(o.sortingLayer), sortingOrder(o.sortingOrder), color(o.color),
      material(o.material) {}

Color Renderer::finalColor() const { return material ? material->color * color : color; }

}  // namespace engine
