#pragma once
// Scene queries: rays against every active, enabled collider.
#include <limits>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"

namespace engine {

class World;

// The engine's physics service (Engine::physics()): it walks the world's colliders.
class PhysicsWorld : public Service {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    // Every layer except "Ignore Raycast", as default picks use.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(World& world) : world_(world), flat_(world), solid_(world) {}

    // The gravity of solid bodies (a game's start may set it).
    Vec3 gravity{0, -9.81f, 0};
    // The solid world: bodies, their contacts and collisions.
    Physics3D& solid() { return solid_; }
    const Physics3D& solid() const { return solid_; }
    // The flat world: 2D bodies, trigger contacts and point queries.
    Physics2D& flat() { return flat_; }
    const Physics2D& flat() const { return flat_; }

    // The nearest hit along the ray within maxDistance on the layers of `layerMask`.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers) const;
    bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers) const {
        return raycast(Ray{origin, direction.normalized()}, hit, maxDistance, layerMask);
    }
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers) const;

    // One fixed step of the simulation: the flat world's bodies and contacts, then the solid
    // world's. Scene queries need no simulation.
    void simulate(float dt) {
        flat_.step(dt);
        solid_.step(dt, gravity);
    }
    void fixedStep(float dt) override { simulate(dt); }

private:
    World& world_;
    Physics2D flat_;
    Physics3D solid_;
};

}  // namespace engine
