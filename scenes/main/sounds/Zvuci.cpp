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
std::shared_ptr<const engine::AudioClip> slavinaOd(const engine::AudioClip& voda) {
    std::vector<float> s = voda.floats();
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
// The clips are made off the game thread, in the order they are first named here, from the
// first time the scene is built (and kept for the run): building the scene makes no sound.
bool napravljena = false;

const std::vector<Zvuk>& banka() {
    static const std::vector<Zvuk> zvuci = [] {
        napravljena = true;
        const SoundKit kit(44100);
        std::vector<std::shared_ptr<const engine::AudioClip>> redom;
        auto kasnije = [&](std::string ime, auto napravi) {
            auto clip = engine::AudioClip::later(ime, kit.sampleRate(), 1, [kit, napravi] { return napravi(kit); });
            redom.push_back(clip);
            return clip;
        };
        using K = const SoundKit&;
        auto click = kasnije("click", [](K k) { return k.click(); });
        auto meow = kasnije("meow", [](K k) { return k.meow(); });
        auto pop = kasnije("pop", [](K k) { return k.pop(); });
        auto purr = kasnije("purr", [](K k) { return k.purr(); });
        auto hiss = kasnije("hiss", [](K k) { return k.hiss(); });
        auto kiss = kasnije("kiss", [](K k) { return k.kiss(); });
        auto chewing = kasnije("chewing", [](K k) { return k.chewing(); });
        auto water = kasnije("water", [](K k) { return k.waterRunning(); });
        auto splash = kasnije("splash", [](K k) { return k.splash(); });
        auto bubbles = kasnije("bubbles", [](K k) { return k.bubbles(); });
        auto svetloDa = kasnije("switch on", [](K k) { return k.lightSwitch(true); });
        auto svetloNe = kasnije("switch off", [](K k) { return k.lightSwitch(false); });
        auto yawn = kasnije("yawn", [](K k) { return k.yawn(); });
        auto snore = kasnije("snore", [](K k) { return k.snore(); });
        auto flies = kasnije("flies", [](K k) { return k.flies(); });
        auto slavina = kasnije("slavina", [](K k) { return slavinaOd(*k.waterRunning()); });
        using N = engine::MelodyNote;
        auto melodija = [&](const char* ime, std::vector<N> note) {
            return kasnije(ime, [note, ime](K k) { return k.melody(note, ime); });
        };
        auto tada = melodija("poklon", {{72, 0.09}, {76, 0.09}, {79, 0.09}, {84, 0.45}});
        auto igra = melodija("igra", {{67, 0.12}, {72, 0.12}, {71, 0.12}, {74, 0.12}, {79, 0.4}});
        auto klupko = melodija("klupko", {{76, 0.08}, {74, 0.08}, {72, 0.08}, {74, 0.08}, {76, 0.25}});
        auto napitak = melodija("napitak", {{60, 0.1}, {64, 0.1}, {67, 0.1}, {72, 0.1}, {76, 0.1}, {84, 0.5}});
        std::vector<Zvuk> z(34);
        z[0] = {click, 0.8f};                             // a button
        z[1] = {pop, 0.8f};                               // dress-up button, a new food on the plate
        z[2] = {chewing, 1};                              // eating
        z[3] = {tada, 0.7f};                              // the gift box appears
        z[4] = {kiss, 1};                                 // kiss
        z[5] = {klupko, 0.7f};                            // ball of yarn
        z[6] = {water, 0.7f, 0.9f, true};                 // the shower runs
        z[7] = {meow, 0.8f, 1.5f};                        // foot tapped: a little "mew"
        z[8] = {meow, 0.9f, 0.8f};                        // head swiped: an annoyed "mrow"
        z[9] = {hiss, 1};                                 // angry
        z[10] = {purr, 1, 1, true};                       // purring
        z[11] = {bubbles, 0.8f};                          // foam
        z[12] = {snore, 0.8f, 1, true};                   // sleeping with the light off
        z[13] = {yawn, 1};                                // sleepy
        z[14] = {flies, 0.6f, 1, true};                   // flies round a dirty cat
        z[15] = {meow, 1, 0.9f};                          // hungry
        z[16] = {meow, 1, 1.1f};                          // wants a bath
        z[17] = {svetloDa, 1};                            // light on
        z[18] = {svetloNe, 1};                            // light off
        z[19] = {slavina, 0.7f, 1.2f};                    // the tap runs for a moment
        z[20] = {meow, 0.9f, 1.3f};                       // head tap
        z[21] = {igra, 0.7f};                             // play
        z[22] = {meow, 1, 0.7f};                          // refuses to play: a low grumble
        z[23] = {meow, 1, 0.75f};                         // refuses food
        z[24] = {hiss, 0.8f, 1.6f};                       // the bed; the hot pepper's "ssss"
        z[25] = {meow, 0.9f, 1.7f};                       // belly tap: a giggle
        z[26] = {pop, 0.9f, 1.4f};                        // belly tap: a tickle
        z[27] = {pop, 0.9f, 0.9f};                        // a hand tapped
        z[28] = {splash, 0.5f, 2.2f};                     // a swipe: a whoosh
        z[29] = {click, 0.6f, 0.8f};                      // not used by the game
        z[30] = {splash, 0.9f};                           // shaking off after the shower
        z[31] = {pop, 1, 0.6f};                           // vertical swipe: a boing
        z[32] = {yawn, 1, 0.85f};                         // woken before rested
        z[33] = {napitak, 0.7f};                          // a sleep potion
        for (const auto& clip : redom) clip->prepare();
        return z;
    }();
    return zvuci;
}

}  // namespace

bool bankaNapravljena() { return napravljena; }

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
