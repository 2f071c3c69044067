#pragma once
// Legacy clips played by name ("click_Button" on buttons, hints, spikes, falling items).
// A clip runs at its state's speed and stops at its end unless it loops; the last frame stays.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
public:
    PURR_CLONEABLE(Animation)

    void addClip(std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    bool hasClip(std::string_view name) const;
    // Starts the clip from its beginning. False (and a warning) when there is no such clip.
    bool play(std::string_view name);
    // Sets the clip's speed, then plays it.
    bool play(std::string_view name, float speed);
    void setSpeed(std::string_view name, float speed);
    float speed(std::string_view name) const;
    bool isPlaying() const { return playing_ >= 0; }
    bool isPlaying(std::string_view name) const;
    void stop();
    // Seconds into the playing clip.
    float time() const { return time_; }
    // Clip played when the component becomes enabled (empty: none).
    std::string playAutomatically;

    void onEnable() override;
    void lateUpdate() override;

private:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
    };
    int index(std::string_view name) const;
    void apply(const AnimationClip& clip, float t);
    std::vector<State> states_;
    int playing_ = -1;
    float time_ = 0;
};

}  // namespace engine
