#pragma once
// The mixer: every playing sound is a voice with its clip, a fractional play position, a pitch
// (0.5 to 3; pitch 2 plays twice as fast and an octave up), a volume, a loop flag and a pause
// flag. mix() renders all voices into the device's buffer, converting from each clip's rate to
// the device rate by linear interpolation; advance() moves every voice on as if that much audio
// had been played, so play state follows game time when nothing is output.
//
// Threads: the audio device calls mix() on its own thread while the game thread calls the rest.
// One mutex guards the voices; mix() holds it for one buffer (well under a millisecond for a
// few dozen voices), the other calls hold it only for a lookup. Nothing here allocates, logs or
// frees clips while mixing, except dropping a finished voice's clip reference.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Identifies one play of a clip; never reused. 0 is "no voice".
using VoiceId = uint64_t;

class Mixer {
public:
    static constexpr float kMinPitch = 0.5f;
    static constexpr float kMaxPitch = 3.0f;

    Mixer();

    // Starts `clip` from its beginning. Volume is clamped to [0, 1], pitch to [0.5, 3].
    // Returns 0 (and plays nothing) for a null or empty clip, or one not ready yet (a source
    // waits for it; see AudioSource).
    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, float pitch = 1.0f,
                 bool loop = false);
    // A fire-and-forget play at pitch 1 that ends by itself.
    VoiceId playOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);

    void stop(VoiceId id);
    void stopAll();
    // True while the voice exists and is not paused; false once a non-looping voice has ended.
    bool isPlaying(VoiceId id) const;
    // True while the voice exists (playing or paused).
    bool exists(VoiceId id) const;

    void setPitch(VoiceId id, float pitch);
    void setVolume(VoiceId id, float volume);
    void setLoop(VoiceId id, bool loop);
    void setPaused(VoiceId id, bool paused);
    // Play position in seconds of the clip (0 for an unknown voice); setting it is clamped to the clip.
    double position(VoiceId id) const;
    void setPosition(VoiceId id, double seconds);

    void setMasterVolume(float volume);  // clamped to [0, 1]
    float masterVolume() const;
    int voiceCount() const;

    // Renders `frames` interleaved frames of `outChannels` channels at `outRate` into `out`
    // (overwriting it). Mono clips go to both sides of a stereo output; stereo clips are averaged
    // for a mono output. Channels past the second of a wider output stay silent. The result is clamped to [-1, 1].
    void mix(float* out, int frames, int outRate, int outChannels);
    // Moves every unpaused voice on by `seconds` of playing time, ending or wrapping as mix() would.
    void advance(double seconds);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in clip frames
        float pitch = 1.0f;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    // Mixes one voice into `out`; returns false when the voice has ended.
    bool mixVoice(Voice& voice, float* out, int frames, int outRate, int outChannels, float gain);
    template <class T>
    bool mixSamples(Voice& voice, const T* data, float unit, float* out, int frames, int outRate, int outChannels,
                    float gain);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float master_ = 1.0f;
};

}  // namespace engine
