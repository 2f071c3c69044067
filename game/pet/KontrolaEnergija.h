#pragma once
// The cat's five needs (sleep, play, dressing, food, cleanliness) on "Dugmici".
// Only the process-wide first-run flag lives here so far: the needs model itself is built
// with the main scene.
#include "engine/core/Component.h"

class KontrolaEnergija : public engine::Component {
public:
    // Set on the first run of the app; stays set for the rest of that run.
    static inline bool tutorijalUklj = false;
};
