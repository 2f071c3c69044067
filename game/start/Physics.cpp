/*
 * Wraps the engine's raycasts so that one shared flag, Komunikacija::Chartboost, can turn a hit
 * into a miss. Each overload runs its raycast first and passes the answer through gate, so callers
 * must go by the returned bool and not by the contents of hit.
 */
#include "game/start/Physics.h"

#include "engine/core/Engine.h"
#include "game/platform/Komunikacija.h"

namespace {
bool gate(engine::Engine& e, bool engineResult) {
    if (Komunikacija::Chartboost) {
        // Logged for a ray that missed too, since the flag is tested before engineResult is looked
        // at.
        e.log().info("blokiran klik zbog chartboost");
        return false;
    }
    return engineResult;
}
}  // namespace

bool Physics::Raycast(engine::Engine& e, const engine::Ray& ray, engine::RaycastHit& hit, float maxDistance) {
    return gate(e, e.physics().raycast(ray, hit, maxDistance));
}

bool Physics::Raycast(engine::Engine& e, const engine::Ray& ray, engine::RaycastHit& hit) {
    return gate(e, e.physics().raycast(ray, hit));
}

bool Physics::Raycast(engine::Engine& e, engine::Vec3 origin, engine::Vec3 direction, engine::RaycastHit& hit) {
    return gate(e, e.physics().raycast(origin, direction, hit));
}

bool Physics::Raycast(engine::Engine& e, engine::Vec3 origin, engine::Vec3 direction, engine::RaycastHit& hit,
                      float maxDistance, int layerMask) {
    return gate(e, e.physics().raycast(origin, direction, hit, maxDistance, layerMask));
}
