/*
 * Holds the output device and the microphone and moves both along once a frame, then gives sources
 * with unready clips another chance to start. Sources enter the list through wait() and stay on it
 * only while startWaiting() returns true.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

#include "engine/audio/FakeMicrophone.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

// The engine's accessors live with the service, so core names no audio type.
AudioSystem& Engine::audio() { return audio_ ? *audio_ : install(audio_, std::make_unique<AudioSystem>()); }

void Engine::setAudio(std::unique_ptr<AudioSystem> a) { install(audio_, a ? std::move(a) : std::make_unique<AudioSystem>()); }

AudioSystem::AudioSystem() : AudioSystem(std::make_unique<NullAudioDevice>(), std::make_unique<FakeMicrophone>()) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, std::unique_ptr<Microphone> mic)
    : device_(std::move(device)), mic_(std::move(mic)) {
    if (!device_) device_ = std::make_unique<NullAudioDevice>();
    if (!mic_) mic_ = std::make_unique<FakeMicrophone>();
    if (!device_->isOpen()) device_->open();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) return;
    // Opened before it replaces the old device, which is destroyed by the assignment below.
    if (!device->isOpen()) device->open();
    device_ = std::move(device);
}

// A source is listed once however many plays it has waiting; twice would count dt double in
// startWaiting().
void AudioSystem::wait(AudioSource& source) {
    for (auto& w : waiting_)
        if (w.get() == &source) return;
    waiting_.emplace_back(&source);
}

void AudioSystem::update(double dt) {
    device_->update(dt);
    mic_->update(dt);
    if (waiting_.empty()) return;
    // By index and from a copy: starting a sound may reach back here.
    auto now = waiting_;
    // Emptied before the loop, so sources that register during it land in the new list and are not
    // lost.
    waiting_.clear();
    for (auto& ref : now)
        if (AudioSource* s = ref.get(); s && s->startWaiting(dt)) wait(*s);
}

}  // namespace engine
