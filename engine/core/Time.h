#pragma once
// Game time as components read it.
#include "engine/core/Clock.h"

namespace engine {

class Time {
public:
    // Scaled frame time (0 while the time scale is 0), clamped to a third of a second so a
    // stall does not make everything jump.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled game time since start-up.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // Real time since start-up, from the real clock (not the frames).
    double realtimeSinceStartup() const { return real_->seconds(); }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    long long frameCount() const { return frame_; }
    // The local wall clock.
    DateTime now() const { return wall_->now(); }
    const WallClock& wallClock() const { return *wall_; }

    // Engine side.
    Time(const WallClock* wall, const RealClock* real) : wall_(wall), real_(real) {}
    void beginFrame(float unscaledDt);
    void setClocks(const WallClock* wall, const RealClock* real) { wall_ = wall; real_ = real; }

private:
    const WallClock* wall_;
    const RealClock* real_;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0;
    long long frame_ = 0;
};

}  // namespace engine
