/*
 * Plays and stops numbered sound sources in answer to four messages, on an object kept across
 * scene loads. Methods given a number go through source(), which warns and returns null for a
 * number outside the list or an empty slot, so a bad number changes nothing.
 */
#include "game/start/ZvuciSkripta.h"

#include "engine/core/Engine.h"
#include "game/start/TragZvukova.h"

ZvuciSkripta::ZvuciSkripta() {
    on("PustiZvuk", &ZvuciSkripta::PustiZvuk);
    on("PustiLoop", &ZvuciSkripta::PustiLoop);
    on("ZaustaviLoop", &ZvuciSkripta::ZaustaviLoop);
    on("ZaustaviSveLoopove", &ZvuciSkripta::ZaustaviSveLoopove);
}

void ZvuciSkripta::start() { engine().dontDestroyOnLoad(gameObject()); }

engine::AudioSource* ZvuciSkripta::source(int n) {
    if (n < 0 || n >= int(Zvuci.size()) || !Zvuci[size_t(n)]) {
        log().warning("ZvuciSkripta: nema zvuka broj " + std::to_string(n));
        return nullptr;
    }
    return Zvuci[size_t(n)].get();
}

void ZvuciSkripta::PustiZvuk(int n) {
    auto* s = source(n);
    if (!s) return;
    s->play();
    TragZvukova::pusti(*this, n);
    // Compares sources, not numbers, so a source listed under two numbers is not stopped right
    // after its own start.
    for (size_t i = 0; i < Zvuci.size(); ++i)
        if (Zvuci[i] && Zvuci[i].get() != s && Zvuci[i]->isPlaying()) {
            Zvuci[i]->stop();
            TragZvukova::zaustavi(*this, int(i));
        }
}

void ZvuciSkripta::PustiLoop(int n) {
    // A source already running is left alone, so repeated requests do not restart it.
    if (auto* s = source(n); s && !s->isPlaying()) {
        s->play();
        TragZvukova::pusti(*this, n);
    }
}

void ZvuciSkripta::ZaustaviLoop(int n) {
    if (auto* s = source(n); s && s->isPlaying()) {
        s->stop();
        TragZvukova::zaustavi(*this, n);
    }
}

void ZvuciSkripta::ZaustaviSveLoopove() {
    for (size_t i = 0; i < Zvuci.size(); ++i)
        if (Zvuci[i] && Zvuci[i]->isPlaying()) {
            Zvuci[i]->stop();
            TragZvukova::zaustavi(*this, int(i));
        }
}
