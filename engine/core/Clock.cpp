/*
 * Reads the system's wall clock, time zone and steady clock, and sets the starting points that the
 * manual and stepped clocks count from.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemWallClock::utcTicks() const {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    // A tick is 100 ns, counted from an epoch earlier than Unix's.
    return kUnixEpochTicks + ns / 100;
}

int64_t SystemWallClock::utcOffsetTicks(int64_t utcTicks) const {
    std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    // The offset is looked up for the given instant, so daylight saving follows the date asked
    // about.
    std::tm local{};
    localtime_r(&t, &local);
    return int64_t(local.tm_gmtoff) * kTicksPerSecond;
}

ManualWallClock::ManualWallClock(DateTime localNow, int offsetMinutes)
    : utc_(0), offset_(int64_t(offsetMinutes) * 60 * kTicksPerSecond) {
    // Needs offset_ already set: local 12:00 at +120 minutes stores 10:00 UTC.
    setLocal(localNow);
}

SteppedWallClock::SteppedWallClock() : start_(system_.utcTicks()) {}

SteadyRealClock::SteadyRealClock()
    : startNs_(std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch()).count()) {}

double SteadyRealClock::seconds() const {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    return double(ns - startNs_) * 1e-9;
}

}  // namespace engine
