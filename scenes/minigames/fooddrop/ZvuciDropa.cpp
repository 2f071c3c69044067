#include "scenes/minigames/fooddrop/ZvuciDropa.h"

#include <utility>

#include "engine/audio/Synth.h"
#include "game/minigames/fooddrop/UputstvoDrop.h"

namespace scenes::fooddrop {

namespace {

using engine::Synth;
using Wave = Synth::Wave;
using Signal = Synth::Signal;
constexpr int kRate = 44100;

ZvuciDropa napravi() {
    ZvuciDropa z;
    {  // The countdown: a beep on each of 3, 2, 1 and a brighter, longer one on 0, in step with it.
        Synth syn(kRate, 41);
        Signal s = syn.silence(UputstvoDrop::kKorakOdbrojavanja * 3 + 0.5);
        for (int i = 0; i < 4; ++i) {
            const bool kreni = i == 3;
            Signal b = syn.tone(Wave::Square, kreni ? 1046.5 : 659.3, kreni ? 0.45 : 0.16, 0.5f);
            syn.lowPass(b, 3000);
            syn.envelope(b, {{0, 0}, {0.005, 1}, {kreni ? 0.3 : 0.1, 0.7}, {kreni ? 0.45 : 0.16, 0}});
            syn.mixAt(s, b, UputstvoDrop::kKorakOdbrojavanja * i);
        }
        Synth::normalize(s, 0.5f);
        z.odbrojavanje = syn.toClip("odbrojavanje", std::move(s));
    }
    {  // A bite: a crunchy snap and a happy rising chirp.
        Synth syn(kRate, 42);
        Signal s = syn.whiteNoise(0.05, 0.8f);
        syn.bandPass(s, 2500, 1.5);
        syn.decay(s, 0.012);
        Signal cvrk = syn.glide(Wave::Sine, 700, 1500, 0.12, 0.8f);
        syn.envelope(cvrk, {{0, 0}, {0.01, 1}, {0.12, 0}});
        syn.mixAt(s, cvrk, 0.03);
        Synth::normalize(s, 0.55f);
        z.pojeo = syn.toClip("pojeo", std::move(s));
    }
    {  // A miss: a soft low plop on the grass and a little falling "aww".
        Synth syn(kRate, 43);
        Signal s = syn.glide(Wave::Sine, 220, 90, 0.12);
        syn.decay(s, 0.04);
        Signal joj = syn.glide(Wave::Triangle, 520, 330, 0.3, 0.5f);
        syn.envelope(joj, {{0, 0}, {0.03, 1}, {0.3, 0}});
        syn.mixAt(s, joj, 0.06);
        Synth::normalize(s, 0.5f);
        z.promasaj = syn.toClip("promasaj", std::move(s));
    }
    {  // A rotten bite: a low, buzzing "bleh" that wobbles down.
        Synth syn(kRate, 44);
        Signal s = syn.sweep(Wave::Saw, {{0, 180}, {0.15, 150}, {0.4, 95}}, 0.4, 0.6f);
        syn.lowPass(s, 900);
        syn.tremolo(s, 14, 0.5);
        syn.envelope(s, {{0, 0}, {0.02, 1}, {0.3, 0.6}, {0.4, 0}});
        Synth::normalize(s, 0.55f);
        z.fuj = syn.toClip("fuj", std::move(s));
    }
    {  // Rotten food landing: a short wet squelch.
        Synth syn(kRate, 45);
        Signal s = syn.pinkNoise(0.14, 1.0f);
        syn.bandPass(s, Synth::Curve{{0, 1400}, {0.14, 350}}, 2.0);
        syn.envelope(s, {{0, 0}, {0.006, 1}, {0.14, 0}});
        Synth::normalize(s, 0.4f);
        z.pljas = syn.toClip("pljas", std::move(s));
    }
    {  // Game over: three notes stepping down, the last one held.
        Synth syn(kRate, 46);
        Signal s = syn.silence(1.1);
        for (auto [t, f, d] : {std::tuple{0.0, 523.3, 0.22}, {0.22, 415.3, 0.22}, {0.44, 311.1, 0.6}}) {
            Signal n = syn.tone(Wave::Triangle, f, d, 1.0f);
            Signal h = syn.tone(Wave::Sine, f * 2, d, 0.25f);
            Synth::mixInto(n, h);
            syn.envelope(n, {{0, 0}, {0.01, 1}, {d * 0.7, 0.6}, {d, 0}});
            syn.mixAt(s, n, t);
        }
        Synth::normalize(s, 0.55f);
        z.kraj = syn.toClip("krajDropa", std::move(s));
    }
    return z;
}

}  // namespace

const ZvuciDropa& zvuciDropa() {
    static const ZvuciDropa z = napravi();
    return z;
}

}  // namespace scenes::fooddrop
