/*
 * Makes the game's sound effects from arithmetic instead of recordings. Each effect method sets up
 * its own Synth with a fixed number of its own, builds layers of tones and noise, shapes and mixes
 * them, then normalizes the result and turns it into a named clip. Sounds meant to repeat are made
 * a little longer than one cycle, and that extra is given to makeLoopable. Notes and melodies go
 * instead to a piano sampler, which the kit creates once and shares between calls.
 */
#include "scenes/main/sounds/SoundKit.h"

#include <cmath>
#include <numbers>

#include "engine/audio/Synth.h"

namespace scenes {

using engine::AudioClip;
using engine::MelodyNote;
using engine::PianoSampler;
using engine::Synth;
using Wave = Synth::Wave;
using Signal = Synth::Signal;

// A rate of zero or less falls back to 44100. The sampler is built from rate_, so rate_ has to
// stay declared before piano_ in the class: members are initialized in order of declaration.
SoundKit::SoundKit(int sampleRate)
    : rate_(sampleRate > 0 ? sampleRate : 44100), piano_(std::make_shared<PianoSampler>(rate_)) {}

std::shared_ptr<AudioClip> SoundKit::click() const {
    Synth syn(rate_, 11);
    Signal body = syn.tone(Wave::Sine, 2400.0, 0.05);
    syn.decay(body, 0.006);
    Signal low = syn.tone(Wave::Sine, 900.0, 0.05, 0.4f);
    syn.decay(low, 0.01);
    // The noise tick has the shortest decay, 0.0015 against 0.006 and 0.01, so it only sharpens
    // the onset while the 900 Hz tone lingers.
    Signal tick = syn.whiteNoise(0.01, 0.5f);
    syn.highPass(tick, 3000.0);
    syn.decay(tick, 0.0015);
    Synth::mixInto(body, low);
    Synth::mixInto(body, tick);
    Synth::normalize(body, 0.8f);
    return syn.toClip("click", std::move(body));
}

std::shared_ptr<AudioClip> SoundKit::pop() const {
    Synth syn(rate_, 12);
    Signal s = syn.glide(Wave::Sine, 320.0, 1100.0, 0.09);
    // Envelope points pair a time with a level. Starting and ending on 0 avoids a jump in the
    // wave, which would be heard as a click; the last time matches the glide's 0.09 s.
    syn.envelope(s, {{0.0, 0.0}, {0.004, 1.0}, {0.05, 0.6}, {0.09, 0.0}});
    Synth::normalize(s, 0.8f);
    return syn.toClip("pop", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::meow() const {
    Synth syn(rate_, 13);
    const double length = 0.75;
    // The first curve is the pitch: up from 560 to 760 Hz by 0.35 s, then down to 480. The three
    // below it are resonances whose centres move; the lowest climbs from 350 to 950 and falls back
    // as the mouth opens and closes.
    Signal s = syn.voice({{0.0, 560}, {0.12, 700}, {0.35, 760}, {0.6, 600}, {0.75, 480}},
                         {{{{0.0, 350}, {0.15, 600}, {0.4, 950}, {0.75, 500}}, 180, 1.0f},
                          {{{0.0, 2300}, {0.15, 2000}, {0.4, 1500}, {0.75, 900}}, 300, 0.9f},
                          {{{0.0, 3200}, {0.4, 2800}}, 500, 0.35f}},
                         length, 1.0f, 5.5, 0.015);
    // The breath is mixed in before the envelope, so it swells and fades together with the voice.
    Signal breath = syn.pinkNoise(length, 0.06f);
    syn.bandPass(breath, 2500.0, 1.5);
    Synth::mixInto(s, breath);
    // "m" closed and soft, opening into "ee-ow", then dying away.
    syn.envelope(s, {{0.0, 0.0}, {0.04, 0.45}, {0.12, 1.0}, {0.55, 0.85}, {0.75, 0.0}});
    syn.lowPass(s, 6000.0);  // a cat's voice has little above a few kHz
    // The second pass makes the cut above 6000 Hz steeper than one filter alone.
    syn.lowPass(s, 6000.0);
    Synth::normalize(s, 0.85f);
    return syn.toClip("meow", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::purr() const {
    Synth syn(rate_, 14);
    const double cycle = 2.0;  // one breath out and in
    const double fade = 0.1;
    const double length = cycle + fade;
    Signal s = syn.silence(length);
    // Pulses of the larynx, about 25 a second, a little faster on the breath in.
    double t = 0.0;
    // The phase wraps after 2 s, so the extra 0.1 s repeats the start of the breath out: 2.05
    // gives 0.05. Pulses follow about 0.04 s apart breathing out and 0.036 breathing in, just over
    // the grain's 0.035, so they stay distinct.
    while (t < length) {
        double phase = std::fmod(t, cycle);
        bool exhale = phase < 1.1;
        Signal grain = syn.whiteNoise(0.035, 1.0f);
        syn.lowPass(grain, 500.0);
        syn.lowPass(grain, 500.0);
        Signal hum = syn.tone(Wave::Sine, 120.0 + 15.0 * syn.random(), 0.035, 0.5f);
        Synth::mixInto(grain, hum);
        syn.envelope(grain, {{0.0, 0.0}, {0.004, 1.0}, {0.035, 0.0}});
        syn.mixAt(s, grain, t, exhale ? 1.0f : 0.6f);
        t += 1.0 / (exhale ? 25.0 : 27.5) * (1.0 + 0.04 * syn.random());
    }
    // The last grain may start just before the end; this sets the exact length that the envelope
    // and the loop rely on.
    s.resize(syn.frames(length));
    // Swells with each breath.
    syn.envelope(s, {{0.0, 0.7}, {0.5, 1.0}, {1.1, 0.75}, {1.5, 0.6}, {2.0, 0.7}, {2.1, 0.85}});
    syn.lowPass(s, 900.0);
    // The loop is made after the filter, since filtering later would treat the two ends
    // differently and spoil the seam. Normalizing only scales, so it can follow.
    syn.makeLoopable(s, fade);
    Synth::normalize(s, 0.7f);
    return syn.toClip("purr", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::hiss() const {
    Synth syn(rate_, 15);
    const double length = 1.1;
    Signal s = syn.whiteNoise(length);
    syn.highPass(s, 2500.0);
    syn.highPass(s, 2500.0);
    Signal hiss = syn.whiteNoise(length);
    syn.bandPass(hiss, {{0.0, 4200}, {0.3, 5500}, {1.1, 5000}}, 1.2);
    Synth::mixInto(s, hiss, 0, 2.0f);
    // Ragged, spitting loudness.
    Signal rag = syn.whiteNoise(length);
    syn.lowPass(rag, 25.0);
    Synth::normalize(rag, 0.5f);
    // Noise below 25 Hz is a slow random curve. Held within 0.5 either way, it makes a factor
    // between 0.25 and 1.25, so the hiss flutters but never drops out or flips sign. Both signals
    // have the same length, which lets one index serve for both.
    for (size_t i = 0; i < s.size(); ++i) s[i] *= 0.75f + rag[i];
    syn.envelope(s, {{0.0, 0.0}, {0.03, 1.0}, {0.12, 0.8}, {0.75, 0.7}, {1.1, 0.0}});
    Synth::normalize(s, 0.75f);
    return syn.toClip("hiss", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::yawn() const {
    Synth syn(rate_, 16);
    const double length = 1.5;
    Signal s = syn.voice({{0.0, 330}, {0.3, 420}, {0.8, 380}, {1.3, 230}, {1.5, 200}},
                         {{{{0.0, 600}, {0.5, 900}, {1.1, 700}, {1.5, 350}}, 220, 1.0f},
                          {{{0.0, 1600}, {0.5, 1300}, {1.1, 1000}, {1.5, 800}}, 280, 0.6f}},
                         length, 1.0f, 4.0, 0.01);
    Signal breath = syn.pinkNoise(length);
    syn.bandPass(breath, {{0.0, 900}, {0.5, 1300}, {1.5, 700}}, 1.0);
    // The filter changes the breath's loudness, so its level is set here, before mixing, to hold a
    // known share beside the voice.
    Synth::normalize(breath, 0.35f);
    Synth::mixInto(s, breath);
    syn.envelope(s, {{0.0, 0.0}, {0.25, 0.8}, {0.5, 1.0}, {1.1, 0.7}, {1.5, 0.0}});
    syn.lowPass(s, 3000.0);
    Synth::normalize(s, 0.7f);
    return syn.toClip("yawn", std::move(s));
}

namespace {

// A drop hitting water: a short sine whose pitch jumps up as the cavity closes.
Signal droplet(Synth& syn, double hz, double seconds) {
    // The pitch ends 1.6 times higher, 1000 Hz rising to 1600, and the level peaks after a tenth
    // of the time: at 0.002 s for a drop of 0.02 s.
    Signal d = syn.glide(Wave::Sine, hz, hz * 1.6, seconds);
    syn.envelope(d, {{0.0, 0.0}, {seconds * 0.1, 1.0}, {seconds, 0.0}});
    return d;
}

}  // namespace

std::shared_ptr<AudioClip> SoundKit::splash() const {
    Synth syn(rate_, 17);
    const double length = 0.7;
    Signal s = syn.whiteNoise(length);
    syn.bandPass(s, {{0.0, 3000}, {0.4, 900}, {0.7, 600}}, 0.8);
    syn.envelope(s, {{0.0, 0.0}, {0.005, 1.0}, {0.7, 0.0}});
    syn.decay(s, 0.15);
    // A drop starts by 0.45 s at the latest and lasts up to 0.025, so all of them finish inside
    // the 0.7 s splash.
    for (int i = 0; i < 12; ++i)
        syn.mixAt(s, droplet(syn, syn.uniform(900, 2500), syn.uniform(0.01, 0.025)),
                  syn.uniform(0.03, 0.45), static_cast<float>(syn.uniform(0.1, 0.3)));
    Synth::normalize(s, 0.8f);
    return syn.toClip("splash", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::waterRunning() const {
    Synth syn(rate_, 18);
    const double fade = 0.15;
    const double length = 2.0 + fade;
    Signal s = syn.pinkNoise(length);
    syn.bandPass(s, 1500.0, 0.7);
    Signal hiss = syn.whiteNoise(length, 0.15f);
    syn.lowPass(hiss, 5000.0);
    Synth::mixInto(s, hiss);
    // The steady stream is levelled first, so that the drops' own levels, 0.05 to 0.2, keep their
    // proportion to it.
    Synth::normalize(s, 0.5f);
    // Sixty drops a second make 129 over 2.15 s. Starts stop 0.03 s before the end, more than the
    // longest drop of 0.02, so no drop is cut off.
    for (int i = 0; i < static_cast<int>(60 * length); ++i)
        syn.mixAt(s, droplet(syn, syn.uniform(1000, 3000), syn.uniform(0.008, 0.02)),
                  syn.uniform(0.0, length - 0.03), static_cast<float>(syn.uniform(0.05, 0.2)));
    s.resize(syn.frames(length));
    syn.makeLoopable(s, fade);
    Synth::normalize(s, 0.6f);
    return syn.toClip("water", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::bubbles() const {
    Synth syn(rate_, 19);
    Signal s = syn.silence(0.9);
    for (int i = 0; i < 9; ++i) {
        double hz = syn.uniform(400, 900);
        Signal b = syn.glide(Wave::Sine, hz, hz * 2.2, 0.06);
        // The envelope only softens the first 0.002 s and then holds at 1; the decay on the next
        // line does the fading.
        syn.envelope(b, {{0.0, 0.0}, {0.002, 1.0}, {0.06, 1.0}});
        syn.decay(b, 0.025);
        syn.mixAt(s, b, syn.uniform(0.0, 0.75), static_cast<float>(syn.uniform(0.4, 1.0)));
    }
    s.resize(syn.frames(0.9));
    Synth::normalize(s, 0.8f);
    return syn.toClip("bubbles", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::flies() const {
    Synth syn(rate_, 20);
    const double cycle = 2.0;
    const double fade = 0.1;
    const double length = cycle + fade;
    const double kTwoPi = 2 * std::numbers::pi;
    Signal s = syn.silence(length);
    const double base[3] = {182.0, 207.0, 233.0};
    for (int f = 0; f < 3; ++f) {
        // Wobble and distance swing a whole number of times per cycle, so the loop repeats.
        double wobble = syn.uniform(0.0, kTwoPi);
        double near = syn.uniform(0.0, kTwoPi);
        Synth::Curve pitch;
        // The curve runs one step past the length, so the sweep has a pitch for its very last
        // samples. The wobble makes f + 2 swings per cycle, that is 2, 3 and 4 for the three
        // flies, plus 7 quick ones shared by all.
        for (double t = 0.0; t <= length + 0.01; t += 0.01)
            pitch.push_back({t, base[f] * (1.0 + 0.06 * std::sin(kTwoPi * (f + 2) * t / cycle + wobble) +
                                           0.02 * std::sin(kTwoPi * 7.0 * t / cycle))});
        Signal fly = syn.sweep(Wave::Saw, pitch, length, 0.4f);
        for (size_t i = 0; i < fly.size(); ++i) {
            double t = static_cast<double>(i) / rate_;
            // Loudness moves between 0.1 and 1.0, so a fly drifts away but never falls silent. It
            // makes 1, 2 or 3 swings per cycle, and near gives each fly its own starting point.
            fly[i] *= static_cast<float>(0.55 + 0.45 * std::sin(kTwoPi * (f + 1) * t / cycle + near));
        }
        Synth::mixInto(s, fly);
    }
    syn.bandPass(s, 550.0, 0.7);
    syn.highPass(s, 150.0);
    syn.makeLoopable(s, fade);
    Synth::normalize(s, 0.5f);
    return syn.toClip("flies", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::kiss() const {
    Synth syn(rate_, 21);
    Signal s = syn.whiteNoise(0.3);
    syn.bandPass(s, 2500.0, 2.0);
    syn.envelope(s, {{0.0, 0.0}, {0.002, 1.0}, {0.3, 1.0}});
    syn.decay(s, 0.012);
    Signal chirp = syn.glide(Wave::Sine, 700.0, 1800.0, 0.07);
    syn.envelope(chirp, {{0.0, 0.0}, {0.035, 1.0}, {0.07, 0.0}});
    // The chirp runs from 0.015 to 0.085 s and the small pop starts at 0.09, so the two follow
    // each other, on top of the opening smack.
    syn.mixAt(s, chirp, 0.015, 0.8f);
    Signal pop = syn.whiteNoise(0.02);
    syn.bandPass(pop, 1600.0, 3.0);
    syn.decay(pop, 0.004);
    syn.mixAt(s, pop, 0.09, 0.6f);
    s.resize(syn.frames(0.3));
    Synth::normalize(s, 0.8f);
    return syn.toClip("kiss", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::lightSwitch(bool on) const {
    Synth syn(rate_, on ? 22 : 23);
    // Switching on snaps higher and brighter; off is a duller, lower clunk.
    auto snap = [&](float level, double hz) {
        Signal n = syn.whiteNoise(0.03, on ? 0.6f : 0.3f);
        syn.highPass(n, 2000.0);
        syn.decay(n, 0.002);
        Signal body = syn.tone(Wave::Sine, hz, 0.03);
        syn.decay(body, 0.006);
        Signal thump = syn.tone(Wave::Sine, on ? 170.0 : 110.0, 0.05, 0.5f);
        syn.decay(thump, 0.015);
        Synth::mixInto(n, body);
        Synth::mixInto(n, thump);
        Synth::gain(n, level);
        return n;
    };
    double hz = on ? 1800.0 : 1100.0;
    Signal s = syn.silence(0.15);
    Synth::mixInto(s, snap(1.0f, hz));
    // The second snap is quieter and 1.2 times higher, 2160 Hz after 1800 when switching on. It
    // calls on the same syn, so its noise is drawn anew.
    syn.mixAt(s, snap(0.35f, hz * 1.2), 0.035);  // the spring settling
    s.resize(syn.frames(0.15));
    Synth::normalize(s, 0.8f);
    return syn.toClip(on ? "switch on" : "switch off", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::chewing() const {
    Synth syn(rate_, 24);
    Signal s = syn.silence(1.3);
    for (int bite = 0; bite < 4; ++bite) {
        // Crunch: sparse crackles of filtered noise.
        Signal crunch = syn.whiteNoise(0.16);
        // The fifth power keeps the sign but crushes small values: 0.5 becomes 0.125 while 0.9
        // becomes about 2.36. Only the rare peaks stand out, as crackles, and the later normalize
        // brings them back to 1.
        for (auto& v : crunch) v = v * v * v * v * v * 4.0f;
        syn.bandPass(crunch, syn.uniform(1500, 2200), 0.8);
        syn.envelope(crunch, {{0.0, 0.0}, {0.01, 1.0}, {0.16, 0.3}});
        syn.decay(crunch, 0.05);
        Signal squish = syn.whiteNoise(0.12, 0.3f);
        syn.lowPass(squish, 500.0);
        syn.lowPass(squish, 500.0);
        syn.envelope(squish, {{0.0, 0.0}, {0.03, 1.0}, {0.12, 0.0}});
        Signal thump = syn.tone(Wave::Sine, 120.0, 0.06, 0.4f);
        syn.decay(thump, 0.02);
        Synth::normalize(crunch, 1.0f);
        Synth::mixInto(crunch, squish, 0, 2.0f);
        Synth::mixInto(crunch, thump);
        // Bites start at 0.02, 0.34, 0.66 and 0.98 s, so the last one is over by 1.14, inside the
        // 1.3 s clip.
        syn.mixAt(s, crunch, 0.02 + 0.32 * bite, static_cast<float>(syn.uniform(0.7, 1.0)));
    }
    s.resize(syn.frames(1.3));
    Synth::normalize(s, 0.8f);
    return syn.toClip("chewing", std::move(s));
}

std::shared_ptr<AudioClip> SoundKit::snore() const {
    Synth syn(rate_, 25);
    const double cycle = 3.2;
    const double fade = 0.1;
    Signal s = syn.silence(cycle + fade);
    // Breath in: the soft palate rattling at about 35 Hz.
    Signal in = syn.pinkNoise(1.4);
    syn.bandPass(in, {{0.0, 300}, {1.4, 450}}, 1.5);
    // The breath in is levelled at 1.0 and the breath out at 0.4, so the rattle stays the louder
    // half.
    Synth::normalize(in, 1.0f);
    syn.tremolo(in, 35.0, 0.85);
    syn.envelope(in, {{0.0, 0.0}, {0.5, 0.8}, {1.1, 1.0}, {1.4, 0.0}});
    syn.mixAt(s, in, 0.1);
    // Breath out: a long soft "pfff".
    Signal out = syn.pinkNoise(1.3);
    syn.lowPass(out, 700.0);
    Signal whistle = syn.whiteNoise(1.3, 0.08f);
    syn.bandPass(whistle, 1800.0, 4.0);
    Synth::mixInto(out, whistle);
    Synth::normalize(out, 0.4f);
    syn.envelope(out, {{0.0, 0.0}, {0.2, 1.0}, {0.8, 0.6}, {1.3, 0.0}});
    syn.mixAt(s, out, 1.7);
    s.resize(syn.frames(cycle + fade));
    // The breaths fill 0.1 to 1.5 s and 1.7 to 3.0 s, so the seam near 3.2 s falls in silence.
    syn.makeLoopable(s, fade);
    Synth::normalize(s, 0.6f);
    return syn.toClip("snore", std::move(s));
}

// Goes straight to the shared sampler, as melody does; no Synth is set up for either.
std::shared_ptr<const AudioClip> SoundKit::pianoNote(int midi) const { return piano_->note(midi); }

std::shared_ptr<AudioClip> SoundKit::melody(std::span<const MelodyNote> notes, std::string name) const {
    return piano_->melody(notes, std::move(name));
}

}  // namespace scenes
