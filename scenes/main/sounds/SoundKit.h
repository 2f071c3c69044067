#pragma once
// The game's sounds, synthesized when they are asked for: each function builds a mono clip from
// the engine's synthesis pieces, Synth (and PianoSampler for notes). The same call always makes
// the same sound. Loops (purr, water, flies, snore) are seamed so that they repeat without a click.
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PianoSampler.h"

namespace scenes {

class SoundKit {
public:
    explicit SoundKit(int sampleRate = 44100);

    int sampleRate() const { return rate_; }

    std::shared_ptr<engine::AudioClip> click() const;      // a short, bright button tick
    std::shared_ptr<engine::AudioClip> pop() const;        // something appears (a rising plop)
    std::shared_ptr<engine::AudioClip> meow() const;       // "mee-ow", rising then falling
    std::shared_ptr<engine::AudioClip> purr() const;       // loop: low rumbling pulses, breathing in and out
    std::shared_ptr<engine::AudioClip> hiss() const;       // an angry hiss
    std::shared_ptr<engine::AudioClip> yawn() const;       // a long, sliding, breathy yawn
    std::shared_ptr<engine::AudioClip> splash() const;     // a splash of water
    std::shared_ptr<engine::AudioClip> waterRunning() const;  // loop: running water with droplets
    std::shared_ptr<engine::AudioClip> bubbles() const;    // a handful of foam bubbles popping
    std::shared_ptr<engine::AudioClip> flies() const;      // loop: a few flies buzzing round
    std::shared_ptr<engine::AudioClip> kiss() const;       // a smack and a little rising "mwah"
    std::shared_ptr<engine::AudioClip> lightSwitch(bool on) const;  // a switch snapping; "on" is higher
    std::shared_ptr<engine::AudioClip> chewing() const;    // four crunchy bites
    std::shared_ptr<engine::AudioClip> snore() const;      // loop: a rattling breath in, a soft breath out
    // A piano note by MIDI number (69 = 440 Hz); null outside the piano's range.
    std::shared_ptr<const engine::AudioClip> pianoNote(int midi) const;
    std::shared_ptr<engine::AudioClip> melody(std::span<const engine::MelodyNote> notes, std::string name = "melody") const;

private:
    int rate_;
    // Shared by pianoNote() so each note is rendered once per kit.
    std::shared_ptr<engine::PianoSampler> piano_;
};

}  // namespace scenes
