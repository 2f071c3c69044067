// Stored time stamps: any text decodes to nothing or to an instant of the calendar that is
// written and read back as the same instant; any instant of the calendar, in any time zone,
// round-trips.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "game/start/StoredTime.h"

namespace {
constexpr int64_t kLast = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the reader's time zone (whole quarter hours, -14 h to +14 h).
    const int quarters = int((data[0] | (data[1] << 8)) % 113) - 56;
    engine::ManualWallClock zone(engine::DateTime::fromCivil(2026, 1, 1), quarters * 15);
    const int64_t offset = zone.utcOffsetTicks(0);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    if (auto read = StoredTime::decode(text, zone)) {
        if (read->ticks < 0 || read->ticks > kLast) std::abort();
        auto again = StoredTime::decode(StoredTime::encode(*read, offset), zone);
        if (!again || again->ticks != read->ticks) std::abort();
    }
    if (size >= 10) {
        int64_t raw;
        std::memcpy(&raw, data + 2, sizeof raw);
        const int64_t ticks = int64_t(uint64_t(raw) % uint64_t(kLast + 1));
        auto back = StoredTime::decode(StoredTime::encode(engine::DateTime{ticks}, offset), zone);
        if (!back || back->ticks != ticks) std::abort();
    }
    return 0;
}
