#pragma once
// Which pairs of colliders began and stopped touching since the last step: given every pair
// that touches now, it answers the pairs that are new (enter) and those that are gone (exit).
// Beside it, what the flat and the solid worlds share: the layers that never touch, and telling
// a contact to the components of a collider's object and of its body's object.
// Pairs are held weakly, so a collider destroyed meanwhile drops out without an exit. Written
// for any collider kind, so flat and solid worlds keep their contacts the same way.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// Pairs of object layers whose colliders never touch.
class LayerMatrix {
public:
    void ignore(int a, int b, bool yes) {
        if (a < 0 || a > 31 || b < 0 || b > 31) return;
        if (yes) {
            bits_[a] |= 1u << b;
            bits_[b] |= 1u << a;
        } else {
            bits_[a] &= ~(1u << b);
            bits_[b] &= ~(1u << a);
        }
    }
    bool ignored(int a, int b) const { return a >= 0 && a <= 31 && b >= 0 && b <= 31 && ((bits_[a] >> b) & 1u); }

private:
    unsigned bits_[32] = {};  // bit j of bits_[i]: layers i and j never touch
};

// Runs `hook(component)` on the live components of `self`'s object and, when it is another one,
// of `body` (the object of self's body), each inside the world's error boundary, while `other`
// is still there.
template <class C, class Hook>
void tellContact(World& world, C& self, C& other, GameObject* body, const char* what, Hook hook) {
    std::vector<GameObject*> targets{&self.gameObject()};
    if (body && body != &self.gameObject()) targets.push_back(body);
    Ref<C> keep(&other);
    for (GameObject* t : targets) {
        std::vector<Ref<Component>> comps;
        for (auto& c : t->components()) comps.emplace_back(c.get());
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c || !c->isActiveAndEnabled() || !keep.get()) continue;
            world.guard(*c, what, [&] { hook(*c); });
        }
    }
}

template <class C>
class ContactTracker {
public:
    struct Pair {
        Ref<C> a, b;
        bool same(const C* x, const C* y) const { return (a.get() == x && b.get() == y) || (a.get() == y && b.get() == x); }
    };

    // The step's touching pairs, each once; fills `entered` and `exited` and keeps `now`.
    void update(std::vector<Pair> now, std::vector<Pair>& entered, std::vector<Pair>& exited) {
        entered.clear();
        exited.clear();
        for (const Pair& p : now)
            if (!contains(last_, p)) entered.push_back(p);
        for (const Pair& p : last_)
            if (p.a.get() && p.b.get() && !contains(now, p)) exited.push_back(p);
        last_ = std::move(now);
    }
    // Takes out every pair of `x` and returns them.
    std::vector<Pair> take(const C* x) {
        std::vector<Pair> out;
        std::erase_if(last_, [&](const Pair& p) {
            if (p.a.get() != x && p.b.get() != x) return false;
            out.push_back(p);
            return true;
        });
        return out;
    }
    // Forgets a pair that turned out not to touch after all (its enter was not delivered).
    void forget(const C* x, const C* y) {
        std::erase_if(last_, [&](const Pair& p) { return p.same(x, y); });
    }
    // The step's touching pairs: `tell(pair, false)` for each pair that ended, then
    // `tell(pair, true)` for each that began, unless an earlier call switched one of its two off
    // (`stillIn` says no), in which case it is forgotten unheard.
    template <class StillIn, class Tell>
    void report(std::vector<Pair> now, StillIn stillIn, Tell tell) {
        std::vector<Pair> entered, exited;
        update(std::move(now), entered, exited);
        for (const Pair& p : exited) tell(p, false);
        for (const Pair& p : entered) {
            C* a = p.a.get();
            C* b = p.b.get();
            if (!stillIn(a) || !stillIn(b)) {
                forget(a, b);
                continue;
            }
            tell(p, true);
        }
    }
    bool touching(const C* x, const C* y) const {
        return std::any_of(last_.begin(), last_.end(), [&](const Pair& p) { return p.same(x, y); });
    }
    size_t size() const { return last_.size(); }
    void clear() { last_.clear(); }

private:
    static bool contains(const std::vector<Pair>& v, const Pair& p) {
        const C* x = p.a.get();
        const C* y = p.b.get();
        if (!x || !y) return false;
        return std::any_of(v.begin(), v.end(), [&](const Pair& q) { return q.same(x, y); });
    }
    std::vector<Pair> last_;
};

}  // namespace engine
