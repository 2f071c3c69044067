#pragma once
// The clocks the engine reads, behind interfaces so tests and headless runs control them.
#include <cstdint>
#include <memory>

#include "engine/core/DateTime.h"

namespace engine {

// The local wall clock: the current instant in UTC ticks and the local offset at an instant.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t utcTicks() const = 0;
    virtual int64_t utcOffsetTicks(int64_t utcTicks) const = 0;
    DateTime now() const { int64_t u = utcTicks(); return {u + utcOffsetTicks(u)}; }
    // Called by the engine as the game's time passes (each frame, and time passed with no
    // frame): a clock that follows the game (headless runs) moves on by `seconds`, one that
    // follows the world ignores it.
    virtual void elapse(double /*seconds*/) {}
};

// The system's clock and time zone.
class SystemWallClock : public WallClock {
public:
    int64_t utcTicks() const override;
    int64_t utcOffsetTicks(int64_t utcTicks) const override;
};

// A clock that stands where it is told: tests move it and change its time zone.
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(DateTime localNow = DateTime::fromCivil(2026, 6, 15, 12, 0, 0), int offsetMinutes = 0);
    int64_t utcTicks() const override { return utc_; }
    int64_t utcOffsetTicks(int64_t) const override { return offset_; }
    void setLocal(DateTime local) { utc_ = local.ticks - offset_; }
    void setUtcOffsetMinutes(int minutes) { offset_ = int64_t(minutes) * 60 * kTicksPerSecond; }
    void advance(double seconds) { utc_ += int64_t(seconds * kTicksPerSecond); }

private:
    int64_t utc_;
    int64_t offset_;
};

// The system's time zone, but time that moves only as the engine's frames move: a headless
// run of an hour of frames sees an hour pass on the wall clock, in a fraction of a second.
class SteppedWallClock : public WallClock {
public:
    SteppedWallClock();
    int64_t utcTicks() const override { return start_ + int64_t(elapsed_ * kTicksPerSecond); }
    int64_t utcOffsetTicks(int64_t t) const override { return system_.utcOffsetTicks(t); }
    void advance(double seconds) { elapsed_ += seconds; }
    void elapse(double seconds) override { advance(seconds); }

private:
    SystemWallClock system_;
    int64_t start_;
    double elapsed_ = 0;
};

// Real time since start-up, in seconds.
class RealClock {
public:
    virtual ~RealClock() = default;
    virtual double seconds() const = 0;
    // As WallClock::elapse: only clocks that follow the game move.
    virtual void elapse(double /*seconds*/) {}
};

class SteadyRealClock : public RealClock {
public:
    SteadyRealClock();
    double seconds() const override;

private:
    int64_t startNs_;
};

// Real time that follows the frames (headless runs and tests).
class ManualRealClock : public RealClock {
public:
    double seconds() const override { return t_; }
    void advance(double s) { t_ += s; }
    void elapse(double s) override { advance(s); }

private:
    double t_ = 0;
};

}  // namespace engine
