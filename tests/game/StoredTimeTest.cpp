// The stored time stamp's 64-bit layout and its reading across time zones.
#include <gtest/gtest.h>

#include "game/start/StoredTime.h"

using namespace engine;

TEST(StoredTime, LayoutIsUtcTicksWithTheLocalMark) {
    // 2026-01-01 12:00 local at UTC+1 is 11:00 UTC.
    DateTime local = DateTime::fromCivil(2026, 1, 1, 12, 0, 0);
    int64_t offset = 3600 * kTicksPerSecond;
    std::string text = StoredTime::encode(local, offset);
    int64_t utc = DateTime::fromCivil(2026, 1, 1, 11, 0, 0).ticks;
    EXPECT_EQ(text, std::to_string(static_cast<int64_t>(uint64_t(utc) | 0x8000000000000000ULL)));
    EXPECT_EQ(text[0], '-');
}

TEST(StoredTime, SameInstantInAnotherTimeZone) {
    ManualWallClock belgrade(DateTime::fromCivil(2026, 7, 4, 20, 0, 0), 120);
    std::string stamp = StoredTime::now(belgrade);
    ManualWallClock newYork(DateTime::fromCivil(2026, 7, 4, 14, 0, 0), -240);
    auto read = StoredTime::decode(stamp, newYork);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toString(), "2026-07-04 14:00:00");
    EXPECT_EQ(StoredTime::decode(stamp, belgrade)->toString(), "2026-07-04 20:00:00");
}

TEST(StoredTime, NegativeUtcNearTheStartOfTimeRoundTrips) {
    // Local midnight of day one east of Greenwich is before 0001-01-01 in UTC.
    ManualWallClock east(DateTime::fromCivil(1, 1, 1, 0, 30, 0), 60);
    std::string stamp = StoredTime::now(east);
    auto read = StoredTime::decode(stamp, east);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toString(), "0001-01-01 00:30:00");
}

TEST(StoredTime, TextsThatAreNotStampsReadAsNothing) {
    ManualWallClock clock;
    for (const char* bad : {"", "abc", "12x", "-", "99999999999999999999", " -8584035642130948873"})
        EXPECT_FALSE(StoredTime::decode(bad, clock)) << '"' << bad << '"';
    // Unmarked binary forms: an unspecified kind reads as local ticks, a UTC one is converted.
    ManualWallClock plus2(DateTime::fromCivil(2026, 1, 1), 120);
    int64_t noon = DateTime::fromCivil(2026, 5, 5, 12, 0, 0).ticks;
    EXPECT_EQ(StoredTime::decode(std::to_string(noon), plus2)->toString(), "2026-05-05 12:00:00");
    EXPECT_EQ(StoredTime::decode(std::to_string(noon | 0x4000000000000000LL), plus2)->toString(), "2026-05-05 14:00:00");
}
