/*
 * Writes and reads time stamps; an absent key and a text that decode rejects both give nullopt, so
 * callers cannot tell them apart.
 */
#include "game/start/Kljucevi.h"

#include "game/start/StoredTime.h"

void StampPref::setNow(engine::Preferences& p, const engine::WallClock& clock) const {
    p.setString(key, StoredTime::now(clock));
}

std::optional<engine::DateTime> StampPref::get(const engine::Preferences& p, const engine::WallClock& clock) const {
    if (!p.hasKey(key)) return std::nullopt;
    return StoredTime::decode(p.getString(key), clock);
}
