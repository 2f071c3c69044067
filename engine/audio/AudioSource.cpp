#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), loop(o.loop), playOnAwake(o.playOnAwake), mute(o.mute), volume_(o.volume_),
      pitch_(o.pitch_) {}

Mixer& AudioSource::mixer() const { return engine().audio().mixer(); }

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (voice_) mixer().setVolume(voice_, mute ? 0 : volume_);
}

void AudioSource::setPitch(float p) {
    pitch_ = std::clamp(p, 0.5f, 3.0f);
    if (voice_) mixer().setPitch(voice_, pitch_);
}

void AudioSource::play() {
    if (voice_) mixer().stop(voice_);
    voice_ = 0;
    paused_ = false;
    if (!clip || !isActiveAndEnabled()) return;
    voice_ = mixer().play(clip, mute ? 0 : volume_, pitch_, loop);
}

void AudioSource::stop() {
    if (voice_) mixer().stop(voice_);
    voice_ = 0;
    paused_ = false;
}

void AudioSource::pause() {
    if (voice_ && !paused_) { mixer().setPaused(voice_, true); paused_ = true; }
}

void AudioSource::unPause() {
    if (voice_ && paused_) { mixer().setPaused(voice_, false); paused_ = false; }
}

bool AudioSource::isPlaying() const { return voice_ && !paused_ && mixer().isPlaying(voice_); }

double AudioSource::time() const { return voice_ ? mixer().position(voice_) : 0.0; }

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    if (!c || !isActiveAndEnabled()) return;
    mixer().playOneShot(std::move(c), (mute ? 0 : volume_) * volumeScale);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

}  // namespace engine
