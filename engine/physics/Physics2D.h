#pragma once
// The flat world: bodies stepped under the 2D gravity, trigger contacts reported as they begin
// and end, and point queries. It is part of the physics service (PhysicsWorld::flat()).
//
// Contacts: a pair touches when at least one of its colliders is a trigger, at least one moves
// with a simulated body, the two do not move with the same body, and their object layers are
// not told to ignore each other. A step's velocities are applied first (gravity, drag); then the
// bodies make the step's move in parts of at most kNajveciPomak units, and contacts are found
// after each part. So a fast fall never jumps over a thin trigger, a contact is reported about
// where the shapes first meet, and a callback that changes a velocity changes the rest of the
// step's move. Only a body's own motion is split: a game that puts an object elsewhere (across
// the screen, say) moves it in one go. Solid colliders are not pushed apart: the games that use
// this world let triggers decide.
//
// When a pair begins touching, onTriggerEnter2D runs on the components of each collider's
// object, and on those of its body's object when that is another one, with the other collider;
// onTriggerExit2D likewise when it ends, and when one of the two is switched off or its object
// deactivated (a collider destroyed with its object leaves its contacts without a word). A contact whose collider was switched off, or whose body stopped taking part, by
// an earlier callback of the same step is not reported.
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

class World;
class Collider2D;
class Rigidbody2D;

class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    // The longest part of a step's move between two contact checks, and the most parts a step has.
    static constexpr float kNajveciPomak = 0.1f;
    static constexpr int kNajviseDelova = 32;

    explicit Physics2D(World& world) : world_(world) {}

    Vec2 gravity{0, -9.81f};

    // The layer pair's colliders never touch (both orders).
    void ignoreLayerCollision(int a, int b, bool ignore = true) { layers_.ignore(a, b, ignore); }
    bool getIgnoreLayerCollision(int a, int b) const { return layers_.ignored(a, b); }

    // The active, enabled collider under the world point on `layerMask`'s layers, the one
    // nearest the viewer (smallest z) when several are; null when none.
    Collider2D* overlapPoint(Vec2 p, int layerMask = kAllLayers) const;
    std::vector<Collider2D*> overlapPointAll(Vec2 p, int layerMask = kAllLayers) const;

    // One fixed step: moves the bodies, then reports the contacts that began and ended.
    void step(float dt);
    // A collider was switched off: the contacts it had end now, and with `tell` the others hear
    // their exits (not when it goes with its object, as in a scene's unloading).
    void colliderOff(Collider2D& c, bool tell = true);
    // Whether the two colliders touched at the end of the last step.
    bool touching(const Collider2D& a, const Collider2D& b) const { return contacts_.touching(&a, &b); }

private:
    using Pair = ContactTracker<Collider2D>::Pair;
    void accelerate(Rigidbody2D& b, float dt) const;
    static void move(Rigidbody2D& b, float dt);
    void findContacts();
    std::vector<Pair> touchingPairs();
    void deliver(const Pair& p, bool enter);
    static bool layerMasked(int layer, int mask) { return layer >= 0 && layer < 32 && (mask & (1 << layer)); }

    World& world_;
    ContactTracker<Collider2D> contacts_;
    LayerMatrix layers_;
};

}  // namespace engine
