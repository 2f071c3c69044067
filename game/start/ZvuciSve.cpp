/*
 * Plays and stops numbered sound sources on message. Starting leaves a playing source alone, and
 * source() filters out bad numbers and empty slots with a warning.
 */
#include "game/start/ZvuciSve.h"

#include "engine/core/Engine.h"
#include "game/start/TragZvukova.h"

ZvuciSve::ZvuciSve() {
    on("PustiZvuk", &ZvuciSve::PustiZvuk);
    on("PustiLoop", &ZvuciSve::PustiLoop);
    on("ZaustaviLoop", &ZvuciSve::ZaustaviLoop);
    on("ZaustaviZvuk", &ZvuciSve::ZaustaviZvuk);
}

engine::AudioSource* ZvuciSve::source(int n) {
    if (n < 0 || n >= int(Zvuci.size()) || !Zvuci[size_t(n)]) {
        log().warning("ZvuciSve: nema zvuka broj " + std::to_string(n));
        return nullptr;
    }
    return Zvuci[size_t(n)].get();
}

void ZvuciSve::PustiZvuk(int n) {
    if (auto* s = source(n); s && !s->isPlaying()) {
        s->play();
        TragZvukova::pusti(*this, n);
    }
}

void ZvuciSve::PustiLoop(int n) { PustiZvuk(n); }

void ZvuciSve::ZaustaviLoop(int n) {
    if (auto* s = source(n); s && s->isPlaying()) {
        s->stop();
        TragZvukova::zaustavi(*this, n);
    }
}

void ZvuciSve::ZaustaviZvuk() {
    // Slot 14 keeps playing. The click in slot 0 is stopped like the rest, so a caller that wants
    // both must stop first and click after.
    for (size_t i = 0; i < Zvuci.size(); ++i)
        if (int(i) != kZujanjeMuva && Zvuci[i] && Zvuci[i]->isPlaying()) {
            Zvuci[i]->stop();
            TragZvukova::zaustavi(*this, int(i));
        }
}
