#include "scenes/minigames/flappy/ZvuciLeta.h"

#include <utility>

#include "engine/audio/Synth.h"

namespace scenes::flappy {

namespace {

using engine::Synth;
using Wave = Synth::Wave;
using Signal = Synth::Signal;
constexpr int kRate = 44100;

ZvuciLeta napravi() {
    ZvuciLeta z;
    {  // A wing beat: a soft whoosh of air with a quick rising chirp on top.
        Synth syn(kRate, 51);
        Signal s = syn.pinkNoise(0.16, 0.8f);
        syn.bandPass(s, {{0, 700}, {0.08, 1800}, {0.16, 900}}, 1.4);
        syn.envelope(s, {{0, 0}, {0.02, 1}, {0.07, 0.5}, {0.16, 0}});
        Signal cvrk = syn.glide(Wave::Sine, 500, 900, 0.07, 0.45f);
        syn.decay(cvrk, 0.03);
        Synth::mixInto(s, cvrk);
        Synth::normalize(s, 0.5f);
        z.klik = syn.toClip("mahanje", std::move(s));
    }
    {  // A point: two bright bell notes a fifth apart.
        Synth syn(kRate, 52);
        Signal s = syn.silence(0.45);
        for (auto [t, f] : {std::pair{0.0, 1046.5}, {0.09, 1568.0}}) {
            Signal n = syn.tone(Wave::Sine, f, 0.35, 1.0f);
            Signal h = syn.tone(Wave::Sine, f * 3, 0.35, 0.18f);
            Synth::mixInto(n, h);
            syn.decay(n, 0.1);
            syn.mixAt(s, n, t);
        }
        Synth::normalize(s, 0.5f);
        z.bonus = syn.toClip("bonus", std::move(s));
    }
    {  // The crash: a hollow bonk and a puff of dust, then three notes falling to a low one.
        Synth syn(kRate, 53);
        Signal s = syn.silence(1.5);
        Signal bonk = syn.glide(Wave::Triangle, 420, 140, 0.22);
        syn.envelope(bonk, {{0, 0}, {0.004, 1}, {0.08, 0.5}, {0.22, 0}});
        syn.mixAt(s, bonk, 0);
        Signal prah = syn.whiteNoise(0.25, 0.5f);
        syn.lowPass(prah, 1600);
        syn.decay(prah, 0.06);
        syn.mixAt(s, prah, 0.01);
        double t = 0.35;
        for (double f : {659.3, 587.3, 523.3, 392.0}) {
            const double dug = f < 400 ? 0.45 : 0.18;
            Signal n = syn.tone(Wave::Square, f, dug, 0.35f);
            syn.lowPass(n, 2200);
            syn.envelope(n, {{0, 0}, {0.01, 1}, {dug * 0.7, 0.6}, {dug, 0}});
            syn.mixAt(s, n, t);
            t += 0.2;
        }
        Synth::normalize(s, 0.55f);
        z.kraj = syn.toClip("kraj", std::move(s));
    }
    return z;
}

}  // namespace

const ZvuciLeta& zvuciLeta() {
    static const ZvuciLeta z = napravi();
    return z;
}

}  // namespace scenes::flappy
