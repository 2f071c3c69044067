#pragma once
// A keyframed clip for the legacy Animation component: curves on the transform of the object
// (or of a child by path) and on its colour, linearly interpolated.
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimProperty {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,  // local Euler angles, degrees
    ScaleX, ScaleY, ScaleZ,
    ColorR, ColorG, ColorB, ColorA,
};

struct Keyframe {
    float time;
    float value;
};

struct AnimationCurve {
    AnimProperty property;
    std::string path;  // child path from the animated object; empty for the object itself
    std::vector<Keyframe> keys;  // sorted by time
    float evaluate(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;

    AnimationClip& curve(AnimProperty p, std::vector<Keyframe> keys, std::string path = {});
    // The same keys on x, y and z of the scale.
    AnimationClip& uniformScale(std::vector<Keyframe> keys, std::string path = {});

    // The button press every button of the house plays: a quick squash and back (1 s at speed 1).
    static std::shared_ptr<AnimationClip> buttonPress(const std::string& name, float baseScale = 1.0f);
};

}  // namespace engine
