#pragma once
// Colliders: the shapes taps and rays are tested against and that solid bodies touch
// (physics/Physics3D.h). Shapes are given in the object's local space and follow its transform.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 at(float d) const { return origin + direction * d; }
};

class Collider;
class Physics3D;
class Rigidbody;

// A collider's shape in world units: a capsule (the points within `radius` of the segment a-b; a
// sphere when a == b) or an oriented box (`axis` unit length, `half` the half sizes along them).
struct SolidShape {
    bool box = false;
    Vec3 a, b;
    float radius = 0;
    Vec3 center;
    Vec3 axis[3];
    Vec3 half;
};
namespace shapes3d {
// Whether the two shapes share any point, exact for every pairing (to float rounding).
bool overlap(const SolidShape& p, const SolidShape& q);
}  // namespace shapes3d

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
    // The shape in world units, as bodies touch it.
    virtual SolidShape solidShape() const = 0;
    // The body this collider moves with: one on its own object or the nearest ancestor.
    Rigidbody* attachedRigidbody() const;

    // Switched off (or its object deactivated): its contacts end now, so a piece used again
    // before the next step begins its contacts afresh.
    void onDisable() override;

private:
    friend class Physics3D;
    Physics3D* world_ = nullptr;  // the solid world that has seen it touch something
};

class BoxCollider : public Collider {
public:
    PURR_CLONEABLE(BoxCollider)
    Vec3 center;
    Vec3 size{1, 1, 1};
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vec3 worldCenter() const override { return gameObject().transformPoint(center); }
    SolidShape solidShape() const override;
};

class SphereCollider : public Collider {
public:
    PURR_CLONEABLE(SphereCollider)
    Vec3 center;
    float radius = 0.5f;
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vec3 worldCenter() const override { return gameObject().transformPoint(center); }
    SolidShape solidShape() const override;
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
    SolidShape solidShape() const override;
};

}  // namespace engine
