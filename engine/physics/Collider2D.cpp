/*
 * Works out the world-space shape of flat colliders and tests shapes against points and each
 * other. Nothing is cached: each call reads the object's transform again, so a result is good only
 * until the object moves. A pair test asks both sides for a circle and falls back to world bounds
 * for a side that has none.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Vec2 Collider2D::worldCenter() const {
    Vec3 c = gameObject().transformPoint({offset.x, offset.y, 0});
    return {c.x, c.y};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* b = o->getComponent<Rigidbody2D>()) return b;
    return nullptr;
}

void Collider2D::onDisable() {
    // world_ stays null until a contact pass has met this collider, and before that it has no
    // contacts to end.
    if (world_) world_->colliderOff(*this, !gameObject().destroyed());
}

bool Collider2D::overlaps(const Collider2D& o) const {
    Vec2 ca, cb;
    float ra = 0, rb = 0;
    const bool a = circle(ca, ra), b = o.circle(cb, rb);
    if (a && b) return shapes2d::circleCircle(ca, ra, cb, rb);
    if (a) return shapes2d::boxCircle(o.worldBounds(), ca, ra);
    if (b) return shapes2d::boxCircle(worldBounds(), cb, rb);
    return worldBounds().overlaps(o.worldBounds());
}

Bounds2D BoxCollider2D::worldBounds() const {
    Vec3 s = gameObject().lossyScale();
    // Without fabs a mirrored object would swap lo and hi: size 2 at scale -3 gives half 3, not
    // -3.
    Vec2 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
    Vec2 c = worldCenter();
    return {c - half, c + half};
}

float CircleCollider2D::worldRadius() const {
    Vec3 s = gameObject().lossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Bounds2D CircleCollider2D::worldBounds() const {
    Vec2 c = worldCenter();
    float r = worldRadius();
    return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

bool CircleCollider2D::overlapPoint(Vec2 world) const {
    Vec2 d = world - worldCenter();
    float r = worldRadius();
    return d.x * d.x + d.y * d.y <= r * r;
}

namespace shapes2d {

bool circleCircle(Vec2 a, float ra, Vec2 b, float rb) {
    Vec2 d = a - b;
    float r = ra + rb;
    return d.x * d.x + d.y * d.y <= r * r;
}

bool boxCircle(const Bounds2D& box, Vec2 c, float r) {
    // The box's point nearest the centre.
    Vec2 n{std::clamp(c.x, box.lo.x, box.hi.x), std::clamp(c.y, box.lo.y, box.hi.y)};
    // A centre inside the box is its own nearest point, so d is zero and they overlap.
    Vec2 d = c - n;
    return d.x * d.x + d.y * d.y <= r * r;
}

}  // namespace shapes2d

}  // namespace engine
