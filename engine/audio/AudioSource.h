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

    // Starts the clip from the beginning (restarting it if it plays).
    void play();
    void stop();
    void pause();
    void unPause();
    // The clip or any one-shot of this source is sounding.
    bool isPlaying() const;
    // Playback position in seconds of the clip.
    double time() const;
    // Plays `c` once over whatever plays, without changing the source's own clip.
    void playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.0f);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Mixer& mixer() const;
    float volume_ = 1;
    float pitch_ = 1;
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;  // still sounding one-shots: stop() ends them too
    bool paused_ = false;
};

}  // namespace engine
