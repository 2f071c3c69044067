/*
 * Sorts colour keys by time when they are set, so that evaluate() can walk them in order and mix
 * the two around a time.
 */
#include "engine/render/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

Gradient::Gradient(std::initializer_list<Key> keys) { setKeys(std::vector<Key>(keys)); }

void Gradient::setKeys(std::vector<Key> keys) {
    // NaN must not reach the sort, whose comparison could not order it.
    for (auto& k : keys) k.time = std::isfinite(k.time) ? std::clamp(k.time, 0.0f, 1.0f) : 0.0f;
    // Stable, so keys at one time keep their given order and make a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

Color Gradient::evaluate(float t) const {
    if (keys_.empty()) return Color::white();
    t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    if (t <= keys_.front().time) return keys_.front().color;
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            // With keys at 0.2 and 0.6, t = 0.3 mixes in a quarter of the second.
            return span > 0 ? a.color.lerp(b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys_.back().color;
}

}  // namespace engine
