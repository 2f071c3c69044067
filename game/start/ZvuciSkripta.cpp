#include "game/start/ZvuciSkripta.h"

#include "engine/core/Engine.h"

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
    for (auto& other : Zvuci)
        if (other && other.get() != s) other->stop();
}

void ZvuciSkripta::PustiLoop(int n) {
    if (auto* s = source(n); s && !s->isPlaying()) s->play();
}

void ZvuciSkripta::ZaustaviLoop(int n) {
    if (auto* s = source(n)) s->stop();
}

void ZvuciSkripta::ZaustaviSveLoopove() {
    for (auto& s : Zvuci)
        if (s) s->stop();
}
