/*
 * Answers ray queries by testing every collider in the world in turn, so the cost grows with their
 * number. The single-hit query builds and sorts the full list, then takes its front.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine {

// The engine's accessor lives with the service, so core names no physics type.
PhysicsWorld& Engine::physics() { return physics_ ? *physics_ : install(physics_, std::make_unique<PhysicsWorld>(world())); }

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, int layerMask) const {
    std::vector<RaycastHit> hits;
    for (Collider* c : world_.kind<Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        int layer = c->gameObject().layer();
        // The range check comes first because shifting by a negative or too large layer is
        // undefined.
        if (layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
        RaycastHit h;
        if (c->raycast(ray, maxDistance, h)) {
            h.collider = c;
            h.gameObject = &c->gameObject();
            hits.push_back(h);
        }
    }
    // Stable, so hits at equal distance keep the world's order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) const {
    auto hits = raycastAll(ray, maxDistance, layerMask);
    // On a miss the caller's hit is left untouched.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
