#include "engine/render/Renderer.h"

#include "engine/render/DrawKey.h"

namespace engine {

Renderer::Renderer() : material(std::make_shared<Material>()) {}

Renderer::Renderer(const Renderer& o)
    : Component(o), ColorTarget(o), sortingLayer(o.sortingLayer), sortingOrder(o.sortingOrder), color(o.color),
      material(o.material) {}

bool Renderer::drawKey(DrawKey&) const { return false; }

void Renderer::addSurface(DrawKey& key) const {
    key.add(color);
    if (!material) return;
    key.add(material->color).add(material->mainTexture.get()).add(uint64_t(material->floats.size()));
    for (const auto& [name, v] : material->floats) key.add(std::string_view(name)).add(v);
}

Color Renderer::finalColor() const { return material ? material->color * color : color; }

namespace {

// Quat::rotate, written out here so the three points below share one walk up the hierarchy:
// the same arithmetic in the same order, so the same numbers as GameObject::transformPoint.
inline Vec3 rotated(const Quat& q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * q.w + Vec3::cross(u, t);
}

}  // namespace

const Renderer::Placement& Renderer::placement() const {
    const GameObject& g = gameObject();
    uint64_t stamp = g.poseStamp();
    if (!placement_.known || stamp > placement_.stamp) {
        // The object's origin and axis ends, carried up to the world together.
        Vec3 o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0};
        for (const GameObject* a = &g; a; a = a->parent()) {
            const Vec3 t = a->localPosition(), sc = a->localScale();
            const Quat q = a->localRotation();
            o = t + rotated(q, o.scaled(sc));
            x = t + rotated(q, x.scaled(sc));
            y = t + rotated(q, y.scaled(sc));
        }
        placement_ = {true, stamp, o, o, x, y};
    }
    return placement_;
}

}  // namespace engine
