#include "engine/render/Renderer.h"

namespace engine {

Renderer::Renderer() : material(std::make_shared<Material>()) {}

Renderer::Renderer(const Renderer& o)
    : Component(o), ColorTarget(o), sortingLayer(o.sortingLayer), sortingOrder(o.sortingOrder), color(o.color),
      material(o.material) {}

Color Renderer::finalColor() const { return material ? material->color * color : color; }

const Renderer::Placement& Renderer::placement() const {
    const GameObject& g = gameObject();
    uint64_t stamp = g.poseStamp();
    if (!placement_.known || stamp > placement_.stamp) {
        placement_ = {true, stamp, g.position(), g.transformPoint({0, 0, 0}), g.transformPoint({1, 0, 0}),
                      g.transformPoint({0, 1, 0})};
    }
    return placement_;
}

}  // namespace engine
