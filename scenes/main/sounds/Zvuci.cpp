#include "scenes/main/sounds/Zvuci.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/start/ZvuciSve.h"
#include "scenes/main/sounds/SoundKit.h"

namespace scenes {

namespace {

struct Zvuk {
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// The tap: a couple of seconds of running water that dies away, so one turn of the tap pours
// for a moment instead of running on until the room is left.
std::shared_ptr<const engine::AudioClip> slavina(const engine::AudioClip& voda) {
    std::vector<float> s = voda.samples();
    const size_t kanali = size_t(voda.channels()), n = s.size() / kanali;
    const size_t ulaz = size_t(0.04 * voda.sampleRate()), izlaz = size_t(0.7 * voda.sampleRate());
    for (size_t i = 0; i < n; ++i) {
        float k = 1;
        if (i < ulaz) k = float(i) / float(ulaz);
        if (i + izlaz > n) k = std::min(k, float(n - i) / float(izlaz));
        for (size_t c = 0; c < kanali; ++c) s[i * kanali + c] *= k;
    }
    return engine::AudioClip::make("slavina", voda.sampleRate(), voda.channels(), std::move(s));
}

// Sound number -> clip and how it is played. Variants of one recording are told apart by pitch,
// as a cat's voice is: high and short is cheerful, low and slow is grumpy.
const std::vector<Zvuk>& banka() {
    static const std::vector<Zvuk> zvuci = [] {
        SoundKit kit(44100);
        auto meow = kit.meow();
        auto pop = kit.pop();
        auto hiss = kit.hiss();
        auto water = kit.waterRunning();
        auto splash = kit.splash();
        auto bubbles = kit.bubbles();
        using N = engine::MelodyNote;
        const N tada[] = {{72, 0.09}, {76, 0.09}, {79, 0.09}, {84, 0.45}};
        const N igra[] = {{67, 0.12}, {72, 0.12}, {71, 0.12}, {74, 0.12}, {79, 0.4}};
        const N klupko[] = {{76, 0.08}, {74, 0.08}, {72, 0.08}, {74, 0.08}, {76, 0.25}};
        const N napitak[] = {{60, 0.1}, {64, 0.1}, {67, 0.1}, {72, 0.1}, {76, 0.1}, {84, 0.5}};
        std::vector<Zvuk> z(34);
        z[0] = {kit.click(), 0.8f};                       // a button
        z[1] = {pop, 0.8f};                               // dress-up button, a new food on the plate
        z[2] = {kit.chewing(), 1};                        // eating
        z[3] = {kit.melody(tada, "poklon"), 0.7f};        // the gift box appears
        z[4] = {kit.kiss(), 1};                           // kiss
        z[5] = {kit.melody(klupko, "klupko"), 0.7f};      // ball of yarn
        z[6] = {water, 0.7f, 0.9f, true};                 // the shower runs
        z[7] = {meow, 0.8f, 1.5f};                        // foot tapped: a little "mew"
        z[8] = {meow, 0.9f, 0.8f};                        // head swiped: an annoyed "mrow"
        z[9] = {hiss, 1};                                 // angry
        z[10] = {kit.purr(), 1, 1, true};                 // purring
        z[11] = {bubbles, 0.8f};                          // foam
        z[12] = {kit.snore(), 0.8f, 1, true};             // sleeping with the light off
        z[13] = {kit.yawn(), 1};                          // sleepy
        z[14] = {kit.flies(), 0.6f, 1, true};             // flies round a dirty cat
        z[15] = {meow, 1, 0.9f};                          // hungry
        z[16] = {meow, 1, 1.1f};                          // wants a bath
        z[17] = {kit.lightSwitch(true), 1};               // light on
        z[18] = {kit.lightSwitch(false), 1};              // light off
        z[19] = {slavina(*water), 0.7f, 1.2f};            // the tap runs for a moment
        z[20] = {meow, 0.9f, 1.3f};                       // head tap
        z[21] = {kit.melody(igra, "igra"), 0.7f};         // play
        z[22] = {meow, 1, 0.7f};                          // refuses to play: a low grumble
        z[23] = {meow, 1, 0.75f};                         // refuses food
        z[24] = {hiss, 0.8f, 1.6f};                       // the bed; the hot pepper's "ssss"
        z[25] = {meow, 0.9f, 1.7f};                       // belly tap: a giggle
        z[26] = {pop, 0.9f, 1.4f};                        // belly tap: a tickle
        z[27] = {pop, 0.9f, 0.9f};                        // a hand tapped
        z[28] = {splash, 0.5f, 2.2f};                     // a swipe: a whoosh
        z[29] = {kit.click(), 0.6f, 0.8f};                // not used by the game
        z[30] = {splash, 0.9f};                           // shaking off after the shower
        z[31] = {pop, 1, 0.6f};                           // vertical swipe: a boing
        z[32] = {kit.yawn(), 1, 0.85f};                   // woken before rested
        z[33] = {kit.melody(napitak, "napitak"), 0.7f};   // a sleep potion
        return z;
    }();
    return zvuci;
}

}  // namespace

ZvuciSve& napraviZvuke(engine::Engine& e) {
    engine::GameObject& o = e.createObject("ZvuciSve");
    auto& player = o.addComponent<ZvuciSve>();
    const auto& zvuci = banka();
    for (size_t i = 0; i < zvuci.size(); ++i) {
        auto& child = e.createObject("Zvuk" + std::to_string(i), &o);
        auto& src = child.addComponent<engine::AudioSource>();
        src.clip = zvuci[i].clip;
        src.loop = zvuci[i].loop;
        src.setVolume(zvuci[i].volume);
        src.setPitch(zvuci[i].pitch);
        player.Zvuci.push_back(&src);
    }
    return player;
}

}  // namespace scenes
