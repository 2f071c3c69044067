#pragma once
// Every 3D pick of the game goes through here: while a full-screen ad covers the game, a pick
// still runs (so the hit record is filled) but reports no hit, and says so on the log.
#include "engine/physics/PhysicsWorld.h"

namespace engine { class Engine; }

class Physics {
public:
    static bool Raycast(engine::Engine& e, const engine::Ray& ray, engine::RaycastHit& hit, float maxDistance);
    static bool Raycast(engine::Engine& e, const engine::Ray& ray, engine::RaycastHit& hit);
    static bool Raycast(engine::Engine& e, engine::Vec3 origin, engine::Vec3 direction, engine::RaycastHit& hit);
    static bool Raycast(engine::Engine& e, engine::Vec3 origin, engine::Vec3 direction, engine::RaycastHit& hit,
                        float maxDistance, int layerMask);
};
