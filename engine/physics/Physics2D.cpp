/*
 * Steps the flat bodies and turns overlaps into enter and exit hooks. A step changes velocities
 * once, then alternates moving the bodies a part of the way with a contact pass. Each pass
 * collects the touching pairs, contacts_ compares them with the pass before, and deliver runs the
 * hooks for the differences. Hooks may move, disable or destroy objects, so bodies and pairs are
 * held weakly and checked again before use.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 p, int layerMask) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : world_.kind<Collider2D>()) {
        if (!c->isActiveAndEnabled() || !layerMasked(c->gameObject().layer(), layerMask)) continue;
        if (c->overlapPoint(p)) hits.push_back(c);
    }
    // Stable, so colliders at equal z keep the order in which the world lists them, and
    // overlapPoint picks the first of those.
    std::stable_sort(hits.begin(), hits.end(),
                     [](Collider2D* a, Collider2D* b) { return a->gameObject().position().z < b->gameObject().position().z; });
    return hits;
}

Collider2D* Physics2D::overlapPoint(Vec2 p, int layerMask) const {
    auto hits = overlapPointAll(p, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

void Physics2D::accelerate(Rigidbody2D& b, float dt) const {
    if (b.bodyType != Rigidbody2D::BodyType::Dynamic) return;
    b.velocity = b.velocity + gravity * (b.gravityScale * dt);
    // Dividing by 1 + drag * dt slows the body but cannot reverse it, however large the drag: drag
    // 1 with dt 0.5 keeps two thirds of the velocity.
    if (b.drag > 0) b.velocity = b.velocity * (1.0f / (1.0f + b.drag * dt));
}

void Physics2D::move(Rigidbody2D& b, float dt) {
    if (b.bodyType == Rigidbody2D::BodyType::Static) return;
    Vec2 d = b.velocity * dt;
    if (d.x == 0 && d.y == 0) return;
    GameObject& o = b.gameObject();
    o.setPosition(o.position() + Vec3{d.x, d.y, 0});
    b.lastStep_ = b.lastStep_ + d;
}

namespace {

struct Entry {
    Collider2D* c;
    Rigidbody2D* body;  // its body, or null
    bool mover;         // its body takes part and is not static
};

}  // namespace

void Physics2D::colliderOff(Collider2D& c, bool tell) {
    // take removes the pairs before any hook runs, so a hook that leads back here finds none of
    // them and no exit is told twice.
    for (const Pair& p : contacts_.take(&c))
        if (tell) deliver(p, false);
}

std::vector<Physics2D::Pair> Physics2D::touchingPairs() {
    std::vector<Entry> all;
    for (Collider2D* c : world_.kind<Collider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        // Set even when the collider touches nothing yet, so that its onDisable can find this
        // world.
        c->world_ = this;
        Rigidbody2D* b = c->attachedRigidbody();
        if (b && !b->takesPart()) continue;  // a body out of the step touches nothing
        all.push_back({c, b, b && b->bodyType != Rigidbody2D::BodyType::Static});
    }
    std::vector<Pair> pairs;
    for (size_t i = 0; i < all.size(); ++i) {
        const Entry& a = all[i];
        if (!a.mover) continue;
        for (size_t j = 0; j < all.size(); ++j) {
            if (j == i) continue;
            const Entry& b = all[j];
            if (b.body && b.body == a.body) continue;
            // Movers at 2 and 5 are tested when i is 2 and skipped when i is 5. A non-mover never
            // leads the outer loop, so it must be tested at any index.
            if (b.mover && j < i) continue;  // two movers: the pair was met from the first
            if (!a.c->isTrigger && !b.c->isTrigger) continue;
            if (layers_.ignored(a.c->gameObject().layer(), b.c->gameObject().layer())) continue;
            if (a.c->overlaps(*b.c)) pairs.push_back({a.c, b.c});
        }
    }
    return pairs;
}

void Physics2D::deliver(const Pair& p, bool enter) {
    auto send = [&](Collider2D& self, Collider2D& other) {
        Rigidbody2D* body = self.attachedRigidbody();
        tellContact(world_, self, other, body ? &body->gameObject() : nullptr, enter ? "onTriggerEnter2D" : "onTriggerExit2D",
                    [&](Component& c) { enter ? c.onTriggerEnter2D(other) : c.onTriggerExit2D(other); });
    };
    if (Collider2D *a = p.a.get(), *b = p.b.get(); a && b) send(*a, *b);
    // The pair is read again because the first side's hooks may have destroyed either collider.
    if (Collider2D *a = p.a.get(), *b = p.b.get(); a && b) send(*b, *a);
}

void Physics2D::findContacts() {
    auto stillIn = [](Collider2D* c) {
        if (!c || !c->isActiveAndEnabled()) return false;
        Rigidbody2D* body = c->attachedRigidbody();
        return !body || body->takesPart();
    };
    contacts_.report(touchingPairs(), stillIn, [this](const Pair& p, bool enter) { deliver(p, enter); });
}

void Physics2D::step(float dt) {
    std::vector<Ref<Rigidbody2D>> bodies;
    float longest = 0;
    for (Rigidbody2D* b : world_.kind<Rigidbody2D>()) {
        if (b->destroyed()) continue;
        // Cleared before the takesPart check, so a body left out of this step reports no movement.
        // move then adds up the parts.
        b->lastStep_ = {};
        if (!b->takesPart()) continue;
        bodies.emplace_back(b);
        accelerate(*b, dt);
        if (b->bodyType != Rigidbody2D::BodyType::Static) longest = std::max(longest, b->velocity.length() * dt);
    }
    // A longest move of 0.25 gives ceil(2.5) = 3 parts. With nothing moving the clamp still gives
    // one part, so contacts are checked. Past 3.2 units the count stays at 32 and the parts grow
    // longer instead.
    const int parts = std::clamp(int(std::ceil(longest / kNajveciPomak)), 1, kNajviseDelova);
    const float part = dt / float(parts);
    for (int i = 0; i < parts; ++i) {
        for (auto& r : bodies)
            if (Rigidbody2D* b = r.get(); b && b->takesPart()) move(*b, part);
        findContacts();
    }
}

}  // namespace engine
