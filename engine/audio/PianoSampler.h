#pragma once
// Piano notes by MIDI number (69 is A4 at 440 Hz), made by additive synthesis of a struck
// string: slightly stretched partials (string stiffness), a hammer-position timbre, two strings
// per note a fraction of a cent apart (the slow beating and the quick-then-long decay of a real
// piano), higher partials dying first, low notes ringing longest, and a soft hammer knock.
// Notes are rendered on first use and kept.
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace engine {

struct MelodyNote {
    int midi;            // a negative number is a rest
    double seconds;      // time until the next note starts; the key is held that long
    float velocity = 0.8f;
};

class PianoSampler {
public:
    static constexpr int kLowestNote = 12;
    static constexpr int kHighestNote = 120;

    explicit PianoSampler(int sampleRate = 44100);

    static double frequency(int midi);
    // The note left to ring out (about 1.2 s high up to 4 s low); null outside the note range.
    std::shared_ptr<const AudioClip> note(int midi);
    // The same note as a later clip, held as 16-bit, its length known at once: made when first
    // needed (see AudioClip::later), so a keyboard can be built without making its notes.
    std::shared_ptr<const AudioClip> laterNote(int midi) const;
    // One note held for `heldSeconds` and then damped; empty outside the note range.
    Synth::Signal render(int midi, double heldSeconds, float velocity = 0.8f) const;
    // The notes one after another, each held for its time and ringing into the next.
    std::shared_ptr<AudioClip> melody(std::span<const MelodyNote> notes, std::string name = "melody") const;
    // How many frames melody() makes of `notes`, worked out without making them.
    int64_t melodyFrames(std::span<const MelodyNote> notes) const;

    int sampleRate() const { return rate_; }

private:
    int rate_;
    std::map<int, std::shared_ptr<const AudioClip>> notes_;
};

}  // namespace engine
