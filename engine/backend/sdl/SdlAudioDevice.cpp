/*
 * Opens an SDL output whose callback has the mixer fill each buffer at the rate the device really
 * got. An open device holds one count on SDL's audio subsystem: a failed open gives it back at
 * once, otherwise close() does, which the destructor also calls.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

namespace engine {

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Mixer> mixer) : SdlAudioDevice(std::move(mixer), Settings{}) {}

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Mixer> mixer, Settings settings)
    : AudioDevice(std::move(mixer)), settings_(std::move(settings)) {}

SdlAudioDevice::~SdlAudioDevice() { close(); }

bool SdlAudioDevice::open(std::string* error) {
    // A second open must not take another count on the subsystem, since close() gives back just
    // one.
    if (device_) return true;
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(std::string("cannot start SDL audio: ") + SDL_GetError());

    SDL_AudioSpec want{};
    want.freq = settings_.sampleRate > 0 ? settings_.sampleRate : 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(settings_.bufferFrames > 0 ? settings_.bufferFrames : 1024);
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate and buffer size may change: SDL converts format and channels for us.
    const char* name = settings_.deviceName.empty() ? nullptr : settings_.deviceName.c_str();
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(name, 0, &want, &have,
                                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        // Read the reason first: shutting the subsystem down may change SDL's error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("cannot open the audio device" + (name ? " \"" + settings_.deviceName + "\"" : std::string()) +
                    ": " + why);
    }
    // SDL opens a device paused, so rate_ is in place before the audio thread first reads it in
    // callback().
    device_ = id;
    rate_ = have.freq;
    bufferFrames_ = have.samples;
    SDL_PauseAudioDevice(id, 0);
    if (error) error->clear();
    return true;
}

void SdlAudioDevice::close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback to finish
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // A stereo float frame is 8 bytes: a buffer of 8192 bytes asks for 1024 frames.
    int frames = bytes / static_cast<int>(2 * sizeof(float));
    device->mixer().mix(reinterpret_cast<float*>(stream), frames, device->rate_, 2);
}

}  // namespace engine
