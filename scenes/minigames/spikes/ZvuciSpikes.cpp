#include "scenes/minigames/spikes/ZvuciSpikes.h"

#include <tuple>

#include "engine/audio/Synth.h"

namespace scenes::spikes {

namespace {

using engine::Synth;
using Wave = Synth::Wave;
using Signal = Synth::Signal;
constexpr int kRate = 44100;

ZvuciSpikes napravi() {
    ZvuciSpikes z;
    {  // A wing flap: a puff of filtered noise that rises, over a soft low blip.
        Synth syn(kRate, 51);
        Signal s = syn.pinkNoise(0.12, 1.0f);
        syn.bandPass(s, 1200, 1.5);
        syn.envelope(s, {{0, 0}, {0.01, 1}, {0.05, 0.5}, {0.12, 0}});
        Signal blip = syn.glide(Wave::Sine, 300, 520, 0.08, 0.5f);
        syn.decay(blip, 0.03);
        Synth::mixInto(s, blip);
        Synth::normalize(s, 0.45f);
        z.tap = syn.toClip("spikesTap", std::move(s));
    }
    {  // A wall: a short springy bonk.
        Synth syn(kRate, 52);
        Signal s = syn.sweep(Wave::Triangle, {{0, 520}, {0.04, 260}, {0.16, 300}}, 0.16);
        syn.envelope(s, {{0, 0}, {0.004, 1}, {0.06, 0.5}, {0.16, 0}});
        Signal tup = syn.glide(Wave::Sine, 150, 80, 0.08, 0.7f);
        syn.decay(tup, 0.025);
        Synth::mixInto(s, tup);
        Synth::normalize(s, 0.55f);
        z.zid = syn.toClip("spikesZid", std::move(s));
    }
    {  // A sweet: three quick chime notes going up.
        Synth syn(kRate, 53);
        Signal s = syn.silence(0.4);
        for (auto [t, f] : {std::pair{0.0, 1046.5}, {0.06, 1318.5}, {0.12, 1568.0}}) {
            Signal n = syn.tone(Wave::Sine, f, 0.25, 1.0f);
            Signal h = syn.tone(Wave::Sine, f * 2, 0.25, 0.25f);
            Synth::mixInto(n, h);
            syn.decay(n, 0.07);
            syn.mixAt(s, n, t);
        }
        Synth::normalize(s, 0.5f);
        z.bombona = syn.toClip("spikesBombona", std::move(s));
    }
    {  // A hit: a dull thud with a crunch on top.
        Synth syn(kRate, 54);
        Signal s = syn.glide(Wave::Sine, 180, 55, 0.22, 1.0f);
        syn.decay(s, 0.06);
        Signal k = syn.whiteNoise(0.08, 0.6f);
        syn.lowPass(k, 2500);
        syn.decay(k, 0.02);
        Synth::mixInto(s, k);
        Synth::normalize(s, 0.65f);
        z.udarac = syn.toClip("spikesUdarac", std::move(s));
    }
    {  // Game over: three notes stepping down, the last one wobbling away.
        Synth syn(kRate, 55);
        Signal s = syn.silence(1.0);
        for (auto [t, f, d] : {std::tuple{0.0, 523.3, 0.2}, {0.18, 440.0, 0.2}, {0.36, 349.2, 0.6}}) {
            Signal n = syn.tone(Wave::Triangle, f, d, 1.0f);
            if (d > 0.3) syn.tremolo(n, 7, 0.4);
            syn.envelope(n, {{0, 0}, {0.01, 1}, {d * 0.6, 0.6}, {d, 0}});
            syn.mixAt(s, n, t);
        }
        syn.lowPass(s, 3000);
        Synth::normalize(s, 0.5f);
        z.kraj = syn.toClip("spikesKraj", std::move(s));
    }
    return z;
}

}  // namespace

const ZvuciSpikes& zvuciSpikes() {
    static const ZvuciSpikes z = napravi();
    return z;
}

}  // namespace scenes::spikes
