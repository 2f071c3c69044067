#include "scenes/minigames/tictactoe/ZvuciIksOks.h"

#include <vector>

#include "engine/audio/Synth.h"

namespace scenes::iksoks {

namespace {

using engine::Synth;
using Wave = Synth::Wave;
using Signal = Synth::Signal;
constexpr int kRate = 44100;

// A bell-like note: a sine with a quieter octave and a quick decay.
Signal zvono(Synth& syn, double f, double trajanje, float jacina = 1.0f) {
    Signal s = syn.tone(Wave::Sine, f, trajanje, jacina);
    Synth::mixInto(s, syn.tone(Wave::Sine, f * 2, trajanje, jacina * 0.3f));
    Synth::mixInto(s, syn.tone(Wave::Triangle, f * 3, trajanje, jacina * 0.08f));
    syn.envelope(s, {{0, 0}, {0.006, 1}, {trajanje, 0}});
    syn.decay(s, trajanje * 0.35);
    return s;
}

// Notes `korak` seconds apart, each ringing `trajanje`.
std::shared_ptr<engine::AudioClip> niz(const char* ime, const std::vector<double>& note, double korak, double trajanje,
                                      uint32_t seme, float vrh) {
    Synth syn(kRate, seme);
    Signal s = syn.silence(korak * double(note.size() - 1) + trajanje);
    for (size_t i = 0; i < note.size(); ++i) syn.mixAt(s, zvono(syn, note[i], trajanje), korak * double(i));
    Synth::normalize(s, vrh);
    return syn.toClip(ime, std::move(s));
}

ZvuciIksOks napravi() {
    ZvuciIksOks z;
    {  // A mark put down: a short wooden knock over a puff of chalk.
        Synth syn(kRate, 81);
        Signal s = syn.glide(Wave::Sine, 520, 260, 0.09);
        syn.envelope(s, {{0, 0}, {0.003, 1}, {0.09, 0}});
        Signal n = syn.pinkNoise(0.06, 0.35f);
        syn.bandPass(n, 2400, 1.5);
        syn.decay(n, 0.015);
        Synth::mixInto(s, n);
        Synth::normalize(s, 0.5f);
        z.potez = syn.toClip("iksoksPotez", std::move(s));
    }
    {  // A button: a bright little click.
        Synth syn(kRate, 82);
        Signal s = syn.glide(Wave::Triangle, 1400, 900, 0.05);
        syn.envelope(s, {{0, 0}, {0.002, 1}, {0.05, 0}});
        Synth::normalize(s, 0.45f);
        z.dugme = syn.toClip("iksoksDugme", std::move(s));
    }
    // The player's win: a rising major run; the bot's: a slow falling minor one.
    z.pobeda = niz("iksoksPobeda", {523.25, 659.25, 783.99, 1046.5}, 0.09, 0.5, 83, 0.6f);
    z.poraz = niz("iksoksPoraz", {392.0, 349.23, 311.13, 261.63}, 0.16, 0.55, 84, 0.5f);
    z.lako = niz("iksoksLako", {659.25, 783.99}, 0.07, 0.3, 85, 0.45f);
    z.srednje = niz("iksoksSrednje", {783.99, 987.77}, 0.07, 0.3, 86, 0.45f);
    z.tesko = niz("iksoksTesko", {987.77, 1174.66, 1318.51}, 0.06, 0.3, 87, 0.45f);
    return z;
}

}  // namespace

const ZvuciIksOks& zvuciIksOks() {
    static const ZvuciIksOks z = napravi();
    return z;
}

}  // namespace scenes::iksoks
