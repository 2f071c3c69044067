#pragma once
// A colour gradient over 0..1: colour keys at times, mixed linearly between them and held
// beyond the first and the last. Effects pick their colours from one (particle start colours).
#include <initializer_list>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Gradient {
public:
    struct Key {
        float time;  // 0..1
        Color color;
    };

    Gradient() = default;
    // Keys in any order; times outside 0..1 are clamped.
    Gradient(std::initializer_list<Key> keys);

    void setKeys(std::vector<Key> keys);
    const std::vector<Key>& keys() const { return keys_; }

    // The colour at `t` (clamped to 0..1); white when the gradient has no keys.
    Color evaluate(float t) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
