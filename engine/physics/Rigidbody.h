#pragma once
// A solid body: it moves its object at each fixed step. A dynamic body falls under the physics
// service's gravity (when it uses gravity), takes forces and impulses and keeps its velocity; a
// kinematic one is not moved by the step (code or an animation moves its object) but its
// colliders still touch. Its colliders are those on its object and on its children (down to a
// child with a body of its own). The body does not turn: the games that use it set its picture's
// angle themselves.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

class Rigidbody : public Component {
public:
    PURR_CLONEABLE(Rigidbody)
    enum class ForceMode {
        Force,           // over the next step, divided by the mass
        Acceleration,    // over the next step, whatever the mass
        Impulse,         // at once, divided by the mass
        VelocityChange,  // at once, whatever the mass
    };

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    // Linear drag: the velocity loses this fraction per second (0: none).
    float drag = 0;
    Vec3 velocity;

    void addForce(Vec3 f, ForceMode mode = ForceMode::Force) {
        const float m = mass > 0 ? mass : 1;
        switch (mode) {
            case ForceMode::Force: pending_ += f / m; break;
            case ForceMode::Acceleration: pending_ += f; break;
            case ForceMode::Impulse: velocity += f / m; break;
            case ForceMode::VelocityChange: velocity += f; break;
        }
    }
    // Whether it takes part in the step: enabled, on an active object.
    // A body makes sure the physics service is there to step it (the service is made on first use).
    void awake() override;
    bool takesPart() const { return isActiveAndEnabled(); }

private:
    friend class Physics3D;
    Vec3 pending_;  // the acceleration the forces of this step add
};

}  // namespace engine
