#pragma once
// A body that moves its object in the x-y plane at each fixed step: a dynamic body falls under
// the 2D gravity (times its gravity scale) and keeps its velocity; a kinematic one moves only
// by the velocity it is given; a static one does not move. A body that is not simulated neither
// moves nor touches anything. Its colliders are those on its object and on its children (down
// to a child with a body of its own).
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    PURR_CLONEABLE(Rigidbody2D)
    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType bodyType = BodyType::Dynamic;
    bool simulated = true;
    float gravityScale = 1;
    // Linear drag: the velocity loses this fraction per second (0: none).
    float drag = 0;
    Vec2 velocity;

    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    void setKinematic(bool k) { bodyType = k ? BodyType::Kinematic : BodyType::Dynamic; }
    // Adds an impulse (a change of velocity times mass; the mass is 1).
    void addImpulse(Vec2 impulse) { velocity = velocity + impulse; }
    // Whether it takes part in the step: simulated, enabled, on an active object.
    // A body makes sure the physics service is there to step it (the service is made on first use).
    void awake() override;
    bool takesPart() const { return simulated && isActiveAndEnabled(); }

    // How far the last step moved it (the 2D world's contacts sweep over it).
    Vec2 lastStep() const { return lastStep_; }

private:
    friend class Physics2D;
    Vec2 lastStep_;
};

}  // namespace engine
