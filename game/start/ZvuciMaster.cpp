/*
 * Plays a numbered sound source when the PustiZvuk message arrives, logging its volume first and
 * reporting the start to the sound trace afterwards.
 */
#include "game/start/ZvuciMaster.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "game/start/TragZvukova.h"

ZvuciMaster::ZvuciMaster() { on("PustiZvuk", &ZvuciMaster::PustiZvuk); }

void ZvuciMaster::PustiZvuk(int n) {
    // Rejects number 3 in a list of three, and an empty slot.
    if (n < 0 || n >= int(Zvuci.size()) || !Zvuci[size_t(n)]) {
        log().warning("ZvuciMaster: nema zvuka broj " + std::to_string(n));
        return;
    }
    auto* s = Zvuci[size_t(n)].get();
    char volume[32];
    std::snprintf(volume, sizeof volume, "%g", double(s->volume()));
    log().info("pushtazvuk" + std::to_string(n) + " a volume je : " + volume);
    s->play();
    TragZvukova::pusti(*this, n);
}
