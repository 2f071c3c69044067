#pragma once
// Which pairs of colliders began and stopped touching since the last step: given every pair
// that touches now, it answers the pairs that are new (enter) and those that are gone (exit).
// Pairs are held weakly, so a collider destroyed meanwhile drops out without an exit. Written
// for any collider kind, so flat and solid worlds keep their contacts the same way.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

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
