/*
 * Advances both frame clocks by a clamped step: a 1 s stall at time scale 0.5 adds 1/3 s unscaled
 * and 1/6 s scaled.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::beginFrame(float unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    if (unscaledDt > maximumDeltaTime) unscaledDt = maximumDeltaTime;
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += deltaTime_;
    ++frame_;
}

}  // namespace engine
