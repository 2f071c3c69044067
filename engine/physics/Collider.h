#pragma once
// Colliders: the shapes taps and rays are tested against (and, later, that bodies touch).
// Shapes are given in the object's local space and follow its transform.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 at(float d) const { return origin + direction * d; }
};

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

struct Collision {
    Collider* collider = nullptr;  // the other one
    GameObject* gameObject = nullptr;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    // Nearest intersection of the ray with this shape within maxDistance, in world units.
    virtual bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // World-space centre (for tools that aim at an object, such as the script runner's tap).
    virtual Vec3 worldCenter() const = 0;
};

class BoxCollider : public Collider {
public:
    PURR_CLONEABLE(BoxCollider)
    Vec3 center;
    Vec3 size{1, 1, 1};
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vec3 worldCenter() const override { return gameObject().transformPoint(center); }
};

class SphereCollider : public Collider {
public:
    PURR_CLONEABLE(SphereCollider)
    Vec3 center;
    float radius = 0.5f;
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vec3 worldCenter() const override { return gameObject().transformPoint(center); }
};

// A capsule along its local axis `direction` (0 = x, 1 = y, 2 = z); `height` includes the caps.
class CapsuleCollider : public Collider {
public:
    PURR_CLONEABLE(CapsuleCollider)
    Vec3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vec3 worldCenter() const override { return gameObject().transformPoint(center); }
};

}  // namespace engine
