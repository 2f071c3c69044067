#include "scenes/minigames/jump/ZvuciSkoka.h"

#include "engine/audio/Synth.h"

namespace scenes::jump {

namespace {

using engine::Synth;
using Wave = Synth::Wave;
using Signal = Synth::Signal;
constexpr int kRate = 44100;

// A springy "boing": a sine that drops and wobbles, with a touch of a second partial.
std::shared_ptr<engine::AudioClip> boing(const char* ime, double od, double dole, double trajanje, uint32_t seme) {
    Synth syn(kRate, seme);
    Signal s = syn.sweep(Wave::Sine, {{0, od}, {trajanje * 0.25, dole}, {trajanje * 0.5, dole * 1.3}, {trajanje, dole}}, trajanje);
    Signal gornji = syn.sweep(Wave::Triangle, {{0, od * 2}, {trajanje, dole * 2}}, trajanje, 0.25f);
    Synth::mixInto(s, gornji);
    syn.tremolo(s, 18, 0.35);
    syn.envelope(s, {{0, 0}, {0.005, 1}, {trajanje * 0.4, 0.6}, {trajanje, 0}});
    Synth::normalize(s, 0.7f);
    return syn.toClip(ime, std::move(s));
}

ZvuciSkoka napravi() {
    ZvuciSkoka z;
    {  // A soft bounce: a quick rising blip over a little thump.
        Synth syn(kRate, 31);
        Signal s = syn.glide(Wave::Sine, 260, 620, 0.12);
        syn.envelope(s, {{0, 0}, {0.004, 1}, {0.06, 0.5}, {0.12, 0}});
        Signal tup = syn.glide(Wave::Sine, 120, 70, 0.06, 0.6f);
        syn.decay(tup, 0.02);
        Synth::mixInto(s, tup);
        Synth::normalize(s, 0.55f);
        z.odskok = syn.toClip("odskok", std::move(s));
    }
    z.feder = boing("feder", 900, 300, 0.45, 32);
    z.trambolina = boing("trambolina", 600, 180, 0.6, 33);
    {  // The propeller: a buzzing whirr that pulses with the blades (a loop).
        Synth syn(kRate, 34);
        Signal s = syn.tone(Wave::Saw, 95, 1.05, 0.4f);
        Signal n = syn.pinkNoise(1.05, 0.5f);
        syn.bandPass(n, 900, 1.2);
        Synth::mixInto(s, n);
        syn.lowPass(s, 2000);
        syn.tremolo(s, 24, 0.6);
        syn.makeLoopable(s, 0.05);
        Synth::normalize(s, 0.35f);
        z.elisa = syn.toClip("elisa", std::move(s));
    }
    {  // The rocket: a roaring rush of noise with a low rumble (a loop).
        Synth syn(kRate, 35);
        Signal s = syn.pinkNoise(1.05, 1.0f);
        syn.lowPass(s, 1400);
        Signal tut = syn.tone(Wave::Triangle, 55, 1.05, 0.5f);
        Synth::mixInto(s, tut);
        syn.tremolo(s, 9, 0.2);
        syn.makeLoopable(s, 0.05);
        Synth::normalize(s, 0.4f);
        z.raketa = syn.toClip("raketa", std::move(s));
    }
    {  // A biscuit cracking: two dry snaps.
        Synth syn(kRate, 36);
        Signal s = syn.silence(0.25);
        for (double t : {0.0, 0.07}) {
            Signal k = syn.whiteNoise(0.06, 1.0f);
            syn.highPass(k, 1500);
            syn.decay(k, 0.012);
            syn.mixAt(s, k, t, t == 0.0 ? 1.0f : 0.7f);
        }
        Synth::normalize(s, 0.6f);
        z.puklo = syn.toClip("puklo", std::move(s));
    }
    {  // The fall: a whistle sliding down, then a soft bump.
        Synth syn(kRate, 37);
        Signal s = syn.glide(Wave::Sine, 1300, 180, 0.9, 0.7f);
        syn.envelope(s, {{0, 0}, {0.02, 1}, {0.8, 0.7}, {0.9, 0}});
        Signal tup = syn.glide(Wave::Sine, 90, 45, 0.3);
        syn.decay(tup, 0.08);
        syn.mixAt(s, tup, 0.85);
        Synth::normalize(s, 0.6f);
        z.pad = syn.toClip("pad", std::move(s));
    }
    {  // A pick-up: two bright chime notes going up.
        Synth syn(kRate, 38);
        Signal s = syn.silence(0.35);
        for (auto [t, f] : {std::pair{0.0, 1318.5}, {0.08, 1975.5}}) {
            Signal n = syn.tone(Wave::Sine, f, 0.25, 1.0f);
            Signal h = syn.tone(Wave::Sine, f * 2, 0.25, 0.3f);
            Synth::mixInto(n, h);
            syn.decay(n, 0.08);
            syn.mixAt(s, n, t);
        }
        Synth::normalize(s, 0.5f);
        z.pokupljeno = syn.toClip("pokupljeno", std::move(s));
    }
    {  // A monster squashed: a squelchy drop with a pop.
        Synth syn(kRate, 39);
        Signal s = syn.glide(Wave::Square, 420, 90, 0.18, 0.5f);
        syn.lowPass(s, 1200);
        syn.envelope(s, {{0, 0}, {0.005, 1}, {0.18, 0}});
        Signal pop = syn.glide(Wave::Sine, 500, 1400, 0.05);
        syn.decay(pop, 0.015);
        syn.mixAt(s, pop, 0.12);
        Synth::normalize(s, 0.6f);
        z.gazenje = syn.toClip("gazenje", std::move(s));
    }
    return z;
}

}  // namespace

const ZvuciSkoka& zvuciSkoka() {
    static const ZvuciSkoka z = napravi();
    return z;
}

}  // namespace scenes::jump
