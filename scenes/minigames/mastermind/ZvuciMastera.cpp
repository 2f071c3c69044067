#include "scenes/minigames/mastermind/ZvuciMastera.h"

#include <utility>

#include "engine/audio/Synth.h"

namespace scenes::mastermind {

namespace {

using engine::Synth;
using Wave = Synth::Wave;
using Signal = Synth::Signal;
constexpr int kRate = 44100;

// A bell-like note: a sine with a soft octave, fading out.
Signal zvono(Synth& syn, double f, double trajanje, float jacina = 1.0f) {
    Signal n = syn.tone(Wave::Sine, f, trajanje, jacina);
    Signal h = syn.tone(Wave::Sine, f * 2, trajanje, jacina * 0.25f);
    Synth::mixInto(n, h);
    syn.envelope(n, {{0, 0}, {0.006, 1}, {trajanje, 0}});
    syn.decay(n, trajanje * 0.35);
    return n;
}

// Notes one after another: (start, frequency) pairs, each `trajanje` long.
std::shared_ptr<engine::AudioClip> melodija(const char* ime, uint32_t seme, std::initializer_list<std::pair<double, double>> note,
                                            double trajanje, double ukupno, float vrh) {
    Synth syn(kRate, seme);
    Signal s = syn.silence(ukupno);
    for (auto [t, f] : note) syn.mixAt(s, zvono(syn, f, trajanje), t);
    Synth::normalize(s, vrh);
    return syn.toClip(ime, std::move(s));
}

ZvuciMastera napravi() {
    ZvuciMastera z;
    {  // A button: a short soft tick.
        Synth syn(kRate, 71);
        Signal s = syn.glide(Wave::Triangle, 1400, 900, 0.05);
        syn.decay(s, 0.012);
        Synth::normalize(s, 0.45f);
        z[1] = syn.toClip("klikMaster", std::move(s));
        z[0] = z[1];
    }
    {  // A ball: a hollow wooden clack with a little knock under it.
        Synth syn(kRate, 72);
        Signal s = syn.whiteNoise(0.09, 1.0f);
        syn.bandPass(s, 1800, 4);
        syn.decay(s, 0.015);
        Signal tup = syn.glide(Wave::Sine, 520, 380, 0.08, 0.7f);
        syn.decay(tup, 0.025);
        Synth::mixInto(s, tup);
        Synth::normalize(s, 0.6f);
        z[2] = syn.toClip("lopta", std::move(s));
    }
    z[3] = melodija("linija", 73, {{0.0, 659.3}, {0.09, 987.8}}, 0.3, 0.42, 0.5f);
    z[4] = melodija("pobeda", 74, {{0.0, 523.3}, {0.12, 659.3}, {0.24, 784.0}, {0.36, 1046.5}, {0.52, 1318.5}}, 0.45, 1.05, 0.6f);
    {  // Lost: three notes going gently down, the last one wobbling.
        Synth syn(kRate, 75);
        Signal s = syn.silence(1.1);
        syn.mixAt(s, zvono(syn, 587.3, 0.35), 0.0);
        syn.mixAt(s, zvono(syn, 493.9, 0.35), 0.2);
        Signal zadnja = zvono(syn, 392.0, 0.7);
        syn.tremolo(zadnja, 6, 0.3);
        syn.mixAt(s, zadnja, 0.4);
        Synth::normalize(s, 0.5f);
        z[5] = syn.toClip("poraz", std::move(s));
    }
    return z;
}

}  // namespace

const ZvuciMastera& zvuciMastera() {
    static const ZvuciMastera z = napravi();
    return z;
}

}  // namespace scenes::mastermind
