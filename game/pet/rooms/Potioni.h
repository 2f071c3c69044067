#pragma once
// The sleep potions the player owns, kept under "kolicinaPotoins". Every place that shows,
// earns or spends one goes through here, so the defaults stay the same everywhere: the count
// shows as 1 before the key exists (start-up writes 1 anyway), a reward adds to 0 when the key
// is missing, and a potion can be drunk while the count is 1 or more. Each earning and spending
// is one step of the store (no other process writes between its read and its write), and the
// count stops at the int's maximum.
#include <optional>

namespace engine { class Preferences; }

class Potioni {
public:
    // The count as the bedroom shows it.
    static int zaPrikaz(const engine::Preferences& p);
    // One potion earned (a rewarded video); returns the new count.
    static int dodaj(engine::Preferences& p);
    // One potion drunk: the new count, or nothing (and nothing stored) when none is left.
    static std::optional<int> popij(engine::Preferences& p);
};
