#include "game/start/StoredTime.h"

#include <charconv>

namespace StoredTime {

namespace {
constexpr uint64_t kLocalMark = 0x8000000000000000ULL;
constexpr uint64_t kUtcMark = 0x4000000000000000ULL;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;
constexpr int64_t kMaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999
constexpr int64_t kTicksPerDay = 864'000'000'000LL;
// A negative UTC value (a local time in the first hours of day one, east of Greenwich) is
// stored lifted by the ceiling, so it sits within a day below it; nothing else is stored there.
constexpr int64_t kLiftedFrom = kTicksCeiling - kTicksPerDay;

std::optional<engine::DateTime> inRange(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return engine::DateTime{ticks};
}
}  // namespace

std::string encode(engine::DateTime local, int64_t utcOffsetTicks) {
    int64_t utc = local.ticks - utcOffsetTicks;
    if (utc < 0) utc += kTicksCeiling;
    uint64_t bits = uint64_t(utc) | kLocalMark;
    return std::to_string(static_cast<int64_t>(bits));
}

std::string now(const engine::WallClock& clock) {
    int64_t utc = clock.utcTicks();
    int64_t offset = clock.utcOffsetTicks(utc);
    return encode({utc + offset}, offset);
}

std::optional<engine::DateTime> decode(std::string_view text, const engine::WallClock& clock) {
    int64_t value = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    auto r = std::from_chars(b, e, value);
    if (r.ec != std::errc() || r.ptr != e || text.empty()) return std::nullopt;
    uint64_t bits = static_cast<uint64_t>(value);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    // Whatever the kind, the instant read must lie within 0001-01-01 and 9999-12-31, so that
    // it can be written again; a stamp that stands for anything outside is no stamp.
    if (bits & kLocalMark) {
        // A local stamp keeps UTC ticks (up to a day past the last local instant, west of
        // Greenwich); a negative UTC value was lifted by the ceiling.
        if (ticks > kLiftedFrom) ticks -= kTicksCeiling;
        return inRange(ticks + clock.utcOffsetTicks(ticks));
    }
    if (ticks > kMaxTicks) return std::nullopt;
    if (bits & kUtcMark) return inRange(ticks + clock.utcOffsetTicks(ticks));
    return engine::DateTime{ticks};
}

}  // namespace StoredTime
