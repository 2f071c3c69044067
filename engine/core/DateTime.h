#pragma once
// A local date-time in ticks (100 ns units since 0001-01-01 00:00), with its calendar fields.
#include <cstdint>
#include <string>

namespace engine {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct DateTime {
    int64_t ticks = 0;  // local time

    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    int year() const;
    int month() const;   // 1..12
    int day() const;     // 1..31
    int hour() const;
    int minute() const;
    int second() const;
    int dayOfWeek() const;  // 0 = Sunday
    int dayOfYear() const;  // 1..366
    double totalSeconds() const { return double(ticks) / kTicksPerSecond; }
    DateTime addSeconds(double s) const { return {ticks + int64_t(s * kTicksPerSecond)}; }
    std::string toString() const;  // "YYYY-MM-DD HH:MM:SS"
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
