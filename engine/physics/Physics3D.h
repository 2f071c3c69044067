#pragma once
// The solid world: bodies stepped under the service's gravity, and the contacts of their
// colliders reported as they begin and end. It is part of the physics service
// (PhysicsWorld::solid()).
//
// Contacts: two colliders touch when their shapes overlap (edges touching count), at least one
// of them moves with a body that takes part, the two do not move with the same body, and their
// object layers are not told to ignore each other. When either is a trigger the contact is a
// trigger contact (onTriggerEnter / onTriggerExit with the other collider); otherwise it is a
// collision, which needs at least one dynamic (not kinematic) body (onCollisionEnter /
// onCollisionExit with the other collider and its object). The hooks run on the components of
// each collider's object and, when it is another one, of its body's object.
//
// A step applies gravity, forces and drag to the dynamic bodies' velocities first; then the
// bodies make the step's move in parts of at most kNajveciPomak units, and contacts are found
// after each part, so a fast body never jumps over a thin wall and a callback that sets a
// velocity changes the rest of the step's move. Bodies are not pushed apart: the games decide
// what a hit does. A collider switched off (or its object deactivated) ends its contacts with
// exits at once; one destroyed with its object leaves them without a word.
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

class World;
class Collider;
class Rigidbody;

class Physics3D {
public:
    // The longest part of a step's move between two contact checks, and the most parts a step has.
    static constexpr float kNajveciPomak = 0.1f;
    static constexpr int kNajviseDelova = 32;

    explicit Physics3D(World& world) : world_(world) {}

    // The layer pair's colliders never touch (both orders).
    void ignoreLayerCollision(int a, int b, bool ignore = true) { layers_.ignore(a, b, ignore); }
    bool getIgnoreLayerCollision(int a, int b) const { return layers_.ignored(a, b); }

    // One fixed step under `gravity`: moves the bodies, then reports the contacts that began and ended.
    void step(float dt, Vec3 gravity);
    // A collider was switched off: its contacts end now, and with `tell` the others hear their exits.
    void colliderOff(Collider& c, bool tell = true);
    // Whether the two colliders touched at the end of the last step.
    bool touching(const Collider& a, const Collider& b) const { return contacts_.touching(&a, &b); }

private:
    using Pair = ContactTracker<Collider>::Pair;
    void findContacts();
    std::vector<Pair> touchingPairs();
    void deliver(const Pair& p, bool enter);

    World& world_;
    ContactTracker<Collider> contacts_;
    LayerMatrix layers_;
};

}  // namespace engine
