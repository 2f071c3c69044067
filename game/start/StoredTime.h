#pragma once
// The stored time stamp: a local date-time written as the decimal text of its 64-bit binary
// form (UTC ticks in the low 62 bits, the top bit marking a local time), so a stamp written in
// one time zone reads back as the same instant in another.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace StoredTime {

// The text for the local time `local`, whose UTC offset is `utcOffsetTicks`.
std::string encode(engine::DateTime local, int64_t utcOffsetTicks);
// The text for the clock's "now".
std::string now(const engine::WallClock& clock);
// The instant a text stands for, as local time of `clock`'s time zone at the time of reading.
// Nothing when the text is not a stamp (not a 64-bit decimal number, or an instant before
// 0001-01-01 or after 9999-12-31 in the reader's time zone).
// Stamps without the local mark are read as their binary form says: a UTC stamp is turned
// into local time, an unmarked one is taken as local time already.
std::optional<engine::DateTime> decode(std::string_view text, const engine::WallClock& clock);

}  // namespace StoredTime
