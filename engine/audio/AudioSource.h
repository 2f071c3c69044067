#pragma once
// A sound source on an object: one clip, played, looped, pitched and stopped.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    PURR_CLONEABLE(AudioSource)
    AudioSource() = default;
    AudioSource(const AudioSource& o);

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    float volume() const { return volume_; }
    void setVolume(float v);
    // Playback speed and pitch together, 0.5 to 3.
    float pitch() const { return pitch_; }
    void setPitch(float p);

    // Starts the clip from the beginning (restarting it if it plays). A clip that is not ready
    // yet (AudioClip::later) starts as soon as it is: at once where the audio system waits for
    // clips (headless runs, on their own clock), else when the clip maker has it, asked to make
    // it first. A clip that is not looped and still not ready after AudioSystem::kLateLimit is
    // skipped with a log line: a sound heard long after its moment would be a wrong one.
    void play();
    void stop();
    void pause();
    void unPause();
    // The clip or any one-shot of this source is sounding, or waits for its clip to be ready.
    bool isPlaying() const;
    // Playback position in seconds of the clip.
    double time() const;
    // Plays `c` once over whatever plays, without changing the source's own clip (a clip not
    // ready yet as for play()).
    void playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.0f);
    // Starts what waits for its clip once the clip is ready; `dt` real seconds went by since the
    // last call. Returns whether something still waits (the audio system calls this).
    bool startWaiting(double dt);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Waiting {
        std::shared_ptr<const AudioClip> clip;
        bool oneShot = false;
        float volumeScale = 1;
        double waited = 0;
    };
    Mixer& mixer() const;
    // False (and the play waits) when the clip is not ready and the audio system does not wait.
    bool readyToPlay(const std::shared_ptr<const AudioClip>& c, bool oneShot, float volumeScale);
    void startOneShot(std::shared_ptr<const AudioClip> c, float volumeScale);
    float volume_ = 1;
    float pitch_ = 1;
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;  // still sounding one-shots: stop() ends them too
    bool paused_ = false;
    std::vector<Waiting> waiting_;  // plays whose clip is not ready yet
};

}  // namespace engine
