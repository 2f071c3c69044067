#pragma once
// Cat vs Spikes' obstacles (spikes, ceiling, floor, the walls' trim) fade with the background:
// whenever the camera's fade starts, each one's material colour follows the same step over this
// component's own 25 colours, over `duration` seconds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine { class Renderer; }

class menjanjePozadinePrepreka : public engine::Component {
public:
    PURR_CLONEABLE(menjanjePozadinePrepreka)
    static constexpr const char* kOznake[] = {"prepreka", "gore", "dole", "ostaleprepreke"};

    std::vector<engine::Color> boja;  // scene-wired, 25 colours
    float t = 0;
    float duration = 1;

    void start() override;
    void update() override;
    // The renderers found at start.
    const std::vector<engine::Ref<engine::Renderer>>& prepreke() const { return prepreke_; }

private:
    std::vector<engine::Ref<engine::Renderer>> prepreke_;
};
