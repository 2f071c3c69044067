/*
 * Converts between calendar fields and one tick count, so dates compare and add as plain integers.
 * Fields go in through a day number that is scaled to ticks; each getter divides the ticks back
 * down and, for year, month and day, reruns the whole day-to-date conversion. Nothing is cached.
 */
#include "engine/core/DateTime.h"

#include <cstdio>

namespace engine {

namespace {
// Days since 0001-01-01 of a proleptic Gregorian date, and back.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before. 0001-01-01 becomes year 0, day 306, and the shifts below bring it to 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;  // shift 1970-based to 0001-based
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z -= 719162;  // to 1970-based
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The last term matters on the final day of a 400-year era: for doe 146096 it gives 145999 /
    // 365 = 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Reads m, so m must be set first.
    y = static_cast<int>(yy + (m <= 2));
}
}  // namespace

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second) {
    int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Time fields are not range-checked and simply carry: hour 24 is 00:00 of the next day.
    return {days * kTicksPerDay + (int64_t(hour) * 3600 + minute * 60 + second) * kTicksPerSecond};
}

int DateTime::year() const { int y, m, d; civilFromDays(ticks / kTicksPerDay, y, m, d); return y; }
int DateTime::month() const { int y, m, d; civilFromDays(ticks / kTicksPerDay, y, m, d); return m; }
int DateTime::day() const { int y, m, d; civilFromDays(ticks / kTicksPerDay, y, m, d); return d; }
int DateTime::hour() const { return static_cast<int>((ticks % kTicksPerDay) / (3600 * kTicksPerSecond)); }
int DateTime::minute() const { return static_cast<int>((ticks % (3600 * kTicksPerSecond)) / (60 * kTicksPerSecond)); }
int DateTime::second() const { return static_cast<int>((ticks % (60 * kTicksPerSecond)) / kTicksPerSecond); }
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }
int DateTime::dayOfYear() const {
    return static_cast<int>(ticks / kTicksPerDay - daysFromCivil(year(), 1, 1)) + 1;
}

std::string DateTime::toString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
    return buf;
}

}  // namespace engine
