/*
 * Turns play requests into mixer voices and keeps their ids, so that later volume, pitch, pause
 * and stop calls can reach them. A play whose clip is still being made either blocks until it is
 * done or joins waiting_; the audio system then calls startWaiting() from its update until nothing
 * is left there. The source's own clip plays on voice_ (0 means none), one-shots on ids of their
 * own. Disabling or destroying the source ends both kinds and drops what waits.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

// Only settings are copied. Voices, waiting plays and the paused state stay with the original, so
// a copy starts silent and its stop() cannot end the original's sounds.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), loop(o.loop), playOnAwake(o.playOnAwake), mute(o.mute), volume_(o.volume_),
      pitch_(o.pitch_) {}

Mixer& AudioSource::mixer() const { return engine().audio().mixer(); }

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    // Reaches the source's own voice only: a one-shot keeps the volume it was started with.
    if (voice_) mixer().setVolume(voice_, mute ? 0 : volume_);
}

void AudioSource::setPitch(float p) {
    pitch_ = std::clamp(p, 0.5f, 3.0f);
    if (voice_) mixer().setPitch(voice_, pitch_);
}

bool AudioSource::readyToPlay(const std::shared_ptr<const AudioClip>& c, bool oneShot, float volumeScale) {
    if (c->ready()) return true;
    AudioSystem& audio = engine().audio();
    if (audio.waitsForClips()) {
        c->waitUntilReady();
        return true;
    }
    c->prepare(true);
    waiting_.push_back({c, oneShot, volumeScale, 0});
    audio.wait(*this);
    return false;
}

void AudioSource::play() {
    if (voice_) mixer().stop(voice_);
    voice_ = 0;
    paused_ = false;
    // Done before the early return below, so play() without a clip still cancels the earlier play.
    // Waiting one-shots stay.
    std::erase_if(waiting_, [](const Waiting& w) { return !w.oneShot; });  // a new play replaces a waiting one
    if (!clip || !isActiveAndEnabled()) return;
    if (!readyToPlay(clip, false, 1)) return;
    voice_ = mixer().play(clip, mute ? 0 : volume_, pitch_, loop);
}

bool AudioSource::startWaiting(double dt) {
    if (waiting_.empty()) return false;
    if (!isActiveAndEnabled()) {
        waiting_.clear();
        return false;
    }
    std::vector<Waiting> still;
    for (Waiting& w : waiting_) {
        w.waited += dt;
        if (w.clip->ready()) {
            if (w.oneShot) {
                startOneShot(w.clip, w.volumeScale);
            } else if (w.clip == clip) {
                // Reached only if the source still has the clip that was asked for; a play whose
                // clip was swapped meanwhile is dropped.
                voice_ = mixer().play(clip, mute ? 0 : volume_, pitch_, loop);
            }
            continue;
        }
        // Readiness is tested first, so a late clip that is ready still starts. With dt 0.25 an
        // unready one-shot is dropped on the fourth call (1.0 >= 1.0); a looped clip waits on
        // without limit.
        if ((w.oneShot || !loop) && w.waited >= AudioSystem::kLateLimit) {
            log().warning("sound '" + w.clip->name() + "' was not ready after " + std::to_string(w.waited).substr(0, 4) +
                          " s; skipped");
            continue;
        }
        still.push_back(std::move(w));
    }
    waiting_ = std::move(still);
    return !waiting_.empty();
}

void AudioSource::stop() {
    waiting_.clear();
    for (VoiceId v : oneShots_) mixer().stop(v);
    oneShots_.clear();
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

bool AudioSource::isPlaying() const {
    if (!waiting_.empty()) return true;
    if (voice_ && !paused_ && mixer().isPlaying(voice_)) return true;
    for (VoiceId v : oneShots_)
        if (mixer().isPlaying(v)) return true;
    return false;
}

double AudioSource::time() const { return voice_ ? mixer().position(voice_) : 0.0; }

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    if (!c || !isActiveAndEnabled()) return;
    if (!readyToPlay(c, true, volumeScale)) return;
    startOneShot(std::move(c), volumeScale);
}

void AudioSource::startOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    Mixer& m = mixer();
    // Ids of finished one-shots are swept out here, which keeps the list from growing with every
    // sound played.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [&](VoiceId v) { return !m.isPlaying(v); }),
                    oneShots_.end());
    oneShots_.push_back(m.playOneShot(std::move(c), (mute ? 0 : volume_) * volumeScale));
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

}  // namespace engine
