// Stored time stamps at the two ends of the calendar: the first and last instants round-trip in
// every time zone, and a stamp that stands for an instant outside the calendar reads as none.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/start/StoredTime.h"

using namespace engine;

namespace {
constexpr int64_t kLast = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999
// The kind of a stamp sits in its top two bits and the ticks sit below. kLast is about 3.16e18 and
// bit 62 is worth about 4.61e18, so the ticks of a calendar date never reach either mark.
constexpr uint64_t kLocal = 0x8000000000000000ULL;
constexpr uint64_t kUtc = 0x4000000000000000ULL;
std::string stamp(uint64_t bits) { return std::to_string(static_cast<int64_t>(bits)); }
}  // namespace

TEST(StoredTimeRange, TheFirstAndLastInstantsRoundTripInEveryTimeZone) {
    for (int minutes : {-14 * 60, -5 * 60, 0, 60, 5 * 60 + 45, 14 * 60}) {
        ManualWallClock zone(DateTime::fromCivil(2026, 1, 1), minutes);
        const int64_t offset = zone.utcOffsetTicks(0);
        // The ends are where the offset matters: at +14 h local tick 0 is a negative UTC count,
        // and at -14 h kLast lies 14 hours past the last UTC instant. Both must still come back
        // unchanged.
        for (int64_t ticks : {int64_t(0), int64_t(1), kLast - 1, kLast}) {
            const std::string text = StoredTime::encode(DateTime{ticks}, offset);
            auto read = StoredTime::decode(text, zone);
            ASSERT_TRUE(read) << minutes << " min, " << ticks << ": " << text;
            EXPECT_EQ(read->ticks, ticks) << minutes << " min";
            EXPECT_EQ(StoredTime::encode(*read, offset), text) << minutes << " min";
        }
    }
}

TEST(StoredTimeRange, StampsOfInstantsOutsideTheCalendarReadAsNone) {
    ManualWallClock west(DateTime::fromCivil(2026, 1, 1), -120);
    ManualWallClock east(DateTime::fromCivil(2026, 1, 1), 120);
    const int64_t hour = 3600LL * 10'000'000;
    struct Case {
        const char* what;
        std::string text;
        const ManualWallClock& zone;
    };
    // 01:00 UTC on the first day less 2 hours is -1 hour; 22:59:59 on the last day plus 2 hours is
    // 00:59:59 in year 10000. The fifth stamp is far above kLast as plain ticks, and as a count
    // wrapped below zero it is three days before the start, which 2 hours east cannot make up.
    const Case cases[] = {
        {"UTC stamp of the first hour, read west: year 0", stamp(kUtc | uint64_t(hour)), west},
        {"UTC stamp of the last hour, read east: year 10000", stamp(kUtc | uint64_t(kLast - hour)), east},
        {"local stamp past the last instant", stamp(kLocal | uint64_t(kLast + 3 * hour)), east},
        {"local stamp of the first hour, read west", stamp(kLocal | uint64_t(hour)), west},
        {"local stamp just below the lift", stamp(kLocal | uint64_t(0x3FFFFFFFFFFFFFFFULL - 3 * 24 * hour)), east},
        {"unmarked ticks past the last instant", std::to_string(kLast + 1), east},
    };
    for (const Case& c : cases) {
        auto read = StoredTime::decode(c.text, c.zone);
        EXPECT_FALSE(read) << c.what << ": " << c.text << " read as " << (read ? read->toString() : "");
    }
}
