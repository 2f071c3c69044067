/*
 * Steps the solid bodies and reports their contacts as trigger or collision hooks. Forces, gravity
 * and drag go into the velocities once per step; the move is then made in parts, with a contact
 * pass after each. A pass snapshots every collider's shape, pairs them up, and lets contacts_ work
 * out which pairs are new or gone. Hooks run only after the pairing is finished, so they cannot
 * disturb the snapshot.
 */
#include "engine/physics/Physics3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Physics3D::colliderOff(Collider& c, bool tell) {
    // The pairs leave contacts_ even when tell is false; only the hooks are skipped.
    for (const Pair& p : contacts_.take(&c))
        if (tell) deliver(p, false);
}

namespace {

struct Entry {
    Collider* c;
    Rigidbody* body;   // its body, or null
    SolidShape shape;  // worked out once for the pass, not once for every pair
};

// Null counts as not dynamic, so a collider without a body can be passed straight in.
bool dynamicBody(const Rigidbody* b) { return b && !b->isKinematic; }

}  // namespace

std::vector<Physics3D::Pair> Physics3D::touchingPairs() {
    std::vector<Entry> all;
    for (Collider* c : world_.kind<Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        c->world_ = this;
        Rigidbody* b = c->attachedRigidbody();
        if (b && !b->takesPart()) continue;  // a body out of the step touches nothing
        all.push_back({c, b, c->solidShape()});
    }
    std::vector<Pair> pairs;
    for (size_t i = 0; i < all.size(); ++i) {
        const Entry& a = all[i];
        if (!a.body) continue;  // every contact has a body on at least one side
        for (size_t j = 0; j < all.size(); ++j) {
            if (j == i) continue;
            const Entry& b = all[j];
            // A collider without a body never leads the outer loop, so it is tested here whatever
            // its index; only pairs of two bodies would come up twice.
            if (b.body && j < i) continue;  // two bodies: the pair was met from the first
            if (b.body == a.body) continue;
            const bool trigger = a.c->isTrigger || b.c->isTrigger;
            // A kinematic body against a bodiless wall stops here, but makes a contact if either
            // collider is a trigger.
            if (!trigger && !dynamicBody(a.body) && !dynamicBody(b.body)) continue;
            if (layers_.ignored(a.c->gameObject().layer(), b.c->gameObject().layer())) continue;
            if (shapes3d::overlap(a.shape, b.shape)) pairs.push_back({a.c, b.c});
        }
    }
    return pairs;
}

void Physics3D::deliver(const Pair& p, bool enter) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b) return;
    // Read once for both sides, so a hook that changes isTrigger during the first send cannot give
    // the second side a different kind of hook.
    const bool trigger = a->isTrigger || b->isTrigger;
    const char* hook = trigger ? (enter ? "onTriggerEnter" : "onTriggerExit")
                               : (enter ? "onCollisionEnter" : "onCollisionExit");
    auto send = [&](Collider& self, Collider& other) {
        Rigidbody* body = self.attachedRigidbody();
        tellContact(world_, self, other, body ? &body->gameObject() : nullptr, hook, [&](Component& c) {
            if (trigger) {
                enter ? c.onTriggerEnter(other) : c.onTriggerExit(other);
            } else {
                const Collision hit{&other, &other.gameObject()};
                enter ? c.onCollisionEnter(hit) : c.onCollisionExit(hit);
            }
        });
    };
    send(*a, *b);
    if ((a = p.a.get()) && (b = p.b.get())) send(*b, *a);
}

void Physics3D::findContacts() {
    // Asked just before each enter is told, since earlier hooks of the same pass may have switched
    // a collider or its body off. A pair refused here is forgotten, so it can enter afresh in a
    // later pass.
    auto stillIn = [](Collider* c) {
        if (!c || !c->isActiveAndEnabled()) return false;
        Rigidbody* body = c->attachedRigidbody();
        return !body || body->takesPart();
    };
    contacts_.report(touchingPairs(), stillIn, [this](const Pair& p, bool enter) { deliver(p, enter); });
}

void Physics3D::step(float dt, Vec3 gravity) {
    std::vector<Ref<Rigidbody>> movers;
    float longest = 0;
    // Kinematic bodies count too, as their colliders still touch. With no bodies left the step
    // goes on while contacts_ holds pairs, so that their exits are told.
    int bodies = 0;
    for (Rigidbody* b : world_.kind<Rigidbody>()) {
        if (b->destroyed() || !b->takesPart()) continue;
        ++bodies;
        const Vec3 push = b->pending_;
        // Emptied before the kinematic check, so forces put on a kinematic body are dropped, not
        // saved up. Forces added by hooks later in this step wait for the next one.
        b->pending_ = {};
        if (b->isKinematic) continue;
        b->velocity += (push + (b->useGravity ? gravity : Vec3{})) * dt;
        if (b->drag > 0) b->velocity = b->velocity * (1.0f / (1.0f + b->drag * dt));
        movers.emplace_back(b);
        longest = std::max(longest, b->velocity.length() * dt);
    }
    // A scene without bodies (the house) has nothing to touch: its colliders are only for taps.
    if (bodies == 0 && contacts_.size() == 0) return;
    const int parts = std::clamp(int(std::ceil(longest / kNajveciPomak)), 1, kNajviseDelova);
    const float part = dt / float(parts);
    for (int i = 0; i < parts; ++i) {
        for (auto& r : movers) {
            Rigidbody* b = r.get();
            // Hooks of an earlier part may have destroyed the body, disabled it or made it
            // kinematic.
            if (!b || !b->takesPart() || b->isKinematic) continue;
            const Vec3 d = b->velocity * part;
            if (d == Vec3{}) continue;
            GameObject& o = b->gameObject();
            o.setPosition(o.position() + d);
        }
        findContacts();
    }
}

}  // namespace engine
