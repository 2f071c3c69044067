/*
 * Builds four clips from tones, glides and noise instead of loading recordings. Each block shapes
 * its layers with envelopes or decays, mixes them into one signal, normalizes the sum and only
 * then moves it into a clip, so the signal is not used after that. The accessor runs the builder
 * on its first call and keeps the set in a function static, so later calls return the same object.
 */
#include "scenes/minigames/watchout/ZvuciWatchOut.h"

#include <array>

#include "engine/audio/Synth.h"

namespace scenes::watchout {

namespace {

using engine::Synth;
using Wave = Synth::Wave;
using Signal = Synth::Signal;
constexpr int kRate = 44100;

ZvuciWatchOut napravi() {
    ZvuciWatchOut z;
    {  // The hop: a quick rising whistle with a soft push of air under it.
        Synth syn(kRate, 51);
        Signal s = syn.glide(Wave::Sine, 330, 880, 0.16);
        syn.envelope(s, {{0, 0}, {0.006, 1}, {0.1, 0.6}, {0.16, 0}});
        Signal dah = syn.whiteNoise(0.08, 0.25f);
        syn.bandPass(dah, 1800, 1.5);
        syn.decay(dah, 0.025);
        Synth::mixInto(s, dah);
        Synth::normalize(s, 0.5f);
        z.skok = syn.toClip("skok", std::move(s));
    }
    {  // A point: two bell-like notes, a fifth apart.
        Synth syn(kRate, 52);
        Signal s = syn.silence(0.4);
        // Start time and pitch. The second note starts at 0.07 and lasts 0.3, so it ends at 0.37,
        // inside the 0.4 seconds of silence laid down for the mix.
        for (auto [t, f] : {std::pair{0.0, 1046.5}, {0.07, 1568.0}}) {
            Signal n = syn.tone(Wave::Sine, f, 0.3, 1.0f);
            Synth::mixInto(n, syn.tone(Wave::Sine, f * 3, 0.3, 0.15f));
            // Decays after the overtone is mixed in, so both fade together.
            syn.decay(n, 0.09);
            syn.mixAt(s, n, t);
        }
        Synth::normalize(s, 0.45f);
        z.poen = syn.toClip("poen", std::move(s));
    }
    {  // The hit: a hollow bonk, and the dog's surprised little yelp after it.
        Synth syn(kRate, 53);
        Signal s = syn.glide(Wave::Sine, 240, 90, 0.22);
        syn.envelope(s, {{0, 0}, {0.003, 1}, {0.22, 0}});
        Signal klik = syn.whiteNoise(0.03, 0.8f);
        syn.lowPass(klik, 2500);
        syn.decay(klik, 0.008);
        Synth::mixInto(s, klik);
        Signal lavez = syn.voice({{0, 520}, {0.06, 760}, {0.16, 430}}, {{{{0, 700}}, 120, 1.0f}, {{{0, 1200}}, 200, 0.6f}, {{{0, 2600}}, 300, 0.25f}}, 0.18, 0.7f);
        syn.envelope(lavez, {{0, 0}, {0.02, 1}, {0.12, 0.6}, {0.18, 0}});
        syn.mixAt(s, lavez, 0.12);
        Synth::normalize(s, 0.65f);
        z.udarac = syn.toClip("udarac", std::move(s));
    }
    {  // The game over: four notes stepping down, the last one long and wobbling.
        Synth syn(kRate, 54);
        Signal s = syn.silence(1.5);
        const std::array<std::pair<double, double>, 4> note{{{0.3, 587.3}, {0.5, 523.3}, {0.7, 466.2}, {0.9, 392.0}}};
        for (size_t i = 0; i < note.size(); ++i) {
            // The first three notes last 0.19 and start 0.2 apart, leaving a tiny gap. The last
            // runs from 0.9 to 1.45, within the 1.5 second buffer.
            const double duzina = i + 1 == note.size() ? 0.55 : 0.19;
            Signal n = syn.tone(Wave::Triangle, note[i].second, duzina, 0.8f);
            // A faint square wave an octave below gives the note body.
            Synth::mixInto(n, syn.tone(Wave::Square, note[i].second / 2, duzina, 0.12f));
            if (i + 1 == note.size()) syn.tremolo(n, 6, 0.4);
            syn.envelope(n, {{0, 0}, {0.01, 1}, {duzina * 0.7, 0.7}, {duzina, 0}});
            syn.mixAt(s, n, note[i].first);
        }
        syn.lowPass(s, 3500);
        Synth::normalize(s, 0.5f);
        z.krajIgre = syn.toClip("krajIgre", std::move(s));
    }
    return z;
}

}  // namespace

const ZvuciWatchOut& zvuciWatchOut() {
    static const ZvuciWatchOut z = napravi();
    return z;
}

}  // namespace scenes::watchout
