/*
 * Builds keyframed clips and reads their curves at a given time. curve() sorts the keys as it
 * stores them, which evaluate() needs for its binary search, and stretches the clip's length to
 * the latest key.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationCurve::evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two checks above leave t strictly between the first and last key, so both neighbours
    // exist. With keys 1 at 0 s and 0.82 at 0.25 s, t = 0.125 gives u = 0.5 and the value 0.91.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * u;
}

AnimationClip& AnimationClip::curve(AnimProperty p, std::vector<Keyframe> keys, std::string path) {
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (!keys.empty()) length = std::max(length, keys.back().time);
    curves.push_back({p, std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::uniformScale(std::vector<Keyframe> keys, std::string path) {
    curve(AnimProperty::ScaleX, keys, path);
    curve(AnimProperty::ScaleY, keys, path);
    return curve(AnimProperty::ScaleZ, std::move(keys), std::move(path));
}

std::shared_ptr<AnimationClip> AnimationClip::buttonPress(const std::string& name, float s) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // The factors multiply the base scale, so a button of scale 2 goes 2, 1.64, 2.16 and back to
    // 2.
    clip->uniformScale({{0, s}, {0.25f, s * 0.82f}, {0.6f, s * 1.08f}, {1.0f, s}});
    return clip;
}

}  // namespace engine
