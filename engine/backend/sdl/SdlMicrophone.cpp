/*
 * Records microphones into clips that fill while the caller holds them. start() opens a capture
 * device and keeps a Recording under its name; SDL queues the sound until update() or end() calls
 * pump(), which mixes it to mono, converts it to the clip's rate and writes it at the recording's
 * position. A recording ends through end(), a new start() on its device, a full clip that does not
 * loop, or the destructor; closeDevice() then leaves the closing to closer_, off the calling
 * thread.
 */
#include "engine/backend/sdl/SdlMicrophone.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlMicrophone::SdlMicrophone() : closer_([](uint32_t id) { SDL_CloseAudioDevice(id); }) {}

SdlMicrophone::~SdlMicrophone() {
    for (auto& [name, rec] : recordings_) closeDevice(rec);
    // A device that never closes keeps SDL's audio up: leaving it is better than a hang at exit.
    if (!closer_.waitAll(std::chrono::milliseconds(500))) {
        SDL_Log("a microphone did not close; leaving SDL audio as it is");
        return;
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Takes at most one count on SDL's audio, which the destructor gives back; a failed start is tried
// again at the next call.
bool SdlMicrophone::ensureAudio() {
    if (!audioStarted_) audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return audioStarted_;
}

std::vector<std::string> SdlMicrophone::devices() {
    std::vector<std::string> names;
    if (!ensureAudio()) return names;
    // The 1 asks for capture devices. A negative count, when SDL cannot list them, skips the loop
    // and gives an empty list.
    int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    return names;
}

// The device's own name, the first device for an empty name, or "" when there is none.
std::string SdlMicrophone::resolve(const std::string& device) {
    auto names = devices();
    if (device.empty()) return names.empty() ? std::string() : names.front();
    return std::find(names.begin(), names.end(), device) != names.end() ? device : std::string();
}

// The limits stay 0, like those start() gives to checkStart(); only the result tells whether the
// device was found.
bool SdlMicrophone::frequencyCaps(const std::string& device, int& minFrequency, int& maxFrequency) {
    minFrequency = 0;
    maxFrequency = 0;
    return !resolve(device).empty();
}

std::shared_ptr<AudioClip> SdlMicrophone::start(const std::string& device, bool loop, int lengthSeconds,
                                                int frequency, std::string* error) {
    auto fail = [error](std::string message) -> std::shared_ptr<AudioClip> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    if (!checkStart(lengthSeconds, frequency, 0, 0, error)) return nullptr;
    if (!ensureAudio()) return fail(std::string("cannot start SDL audio: ") + SDL_GetError());
    std::string name = resolve(device);
    if (name.empty())
        return fail(device.empty() ? "no microphone found" : "no microphone named \"" + device + "\"");
    // Starting again on a device ends its earlier recording. Sound still in the queue is dropped
    // here, whereas end() pumps it first.
    auto it = recordings_.find(name);
    if (it != recordings_.end()) closeDevice(it->second);

    int rate = captureRate_;
    if (rate == 0) {
        // Record at the device's own rate where SDL knows it, so SDL does not resample twice.
        auto names = devices();
        // If the device has vanished since resolve(), the index is past the end, SDL's query fails
        // and the asked frequency is used.
        auto index = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
        SDL_AudioSpec native{};
        if (SDL_GetAudioDeviceSpec(index, 1, &native) == 0 && native.freq > 0) rate = native.freq;
        else rate = frequency;
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // captured sound waits in SDL's queue for update()
    SDL_AudioSpec have{};
    // The format may not change, because pump() reads the queue as floats; the real rate and
    // channel count are taken from `have`.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(name.c_str(), 1, &want, &have,
                                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) return fail("cannot open the microphone \"" + name + "\": " + SDL_GetError());

    Recording rec;
    rec.sdlDevice = id;
    rec.captureRate = have.freq;
    rec.captureChannels = std::max<int>(1, have.channels);
    // The clip is mono at the asked frequency, whatever the device delivers. The length is
    // multiplied in 64 bits: 10 s at 44100 Hz is 441000 frames.
    rec.clip = AudioClip::makeEmpty("Microphone", frequency, 1, static_cast<int64_t>(lengthSeconds) * frequency);
    rec.loop = loop;
    rec.active = true;
    recordings_[name] = std::move(rec);
    if (device.empty()) defaultDevice_ = name;
    SDL_PauseAudioDevice(id, 0);
    if (error) error->clear();
    return recordings_[name].clip;
}

// An empty name means the device that the last successful start() with an empty name chose, not
// whichever is first now.
SdlMicrophone::Recording* SdlMicrophone::find(const std::string& device) {
    auto it = recordings_.find(device.empty() ? defaultDevice_ : device);
    return it == recordings_.end() ? nullptr : &it->second;
}

const SdlMicrophone::Recording* SdlMicrophone::find(const std::string& device) const {
    auto it = recordings_.find(device.empty() ? defaultDevice_ : device);
    return it == recordings_.end() ? nullptr : &it->second;
}

bool SdlMicrophone::isRecording(const std::string& device) const {
    const Recording* rec = find(device);
    return rec && rec->active;
}

// Stays readable after the recording ends, as its entry is kept; a looping one goes back to 0 when
// the clip is full.
int64_t SdlMicrophone::position(const std::string& device) const {
    const Recording* rec = find(device);
    return rec ? rec->position : 0;
}

void SdlMicrophone::end(const std::string& device) {
    Recording* rec = find(device);
    if (!rec) return;
    pump(*rec);  // keep what was captured up to now
    closeDevice(*rec);
}

void SdlMicrophone::update(double) {
    for (auto& [name, rec] : recordings_) pump(rec);
}

// Leaves the entry in recordings_, so update() can get here while walking the map. Clearing
// sdlDevice keeps a second call, as when pump() has already closed it within end(), from closing
// the device twice.
void SdlMicrophone::closeDevice(Recording& rec) {
    if (rec.sdlDevice) closer_.close(rec.sdlDevice);
    rec.sdlDevice = 0;
    rec.active = false;
}

void SdlMicrophone::pump(Recording& rec) {
    if (!rec.active || !rec.sdlDevice) return;
    float buffer[4096];
    const int rate = rec.clip->sampleRate();
    const int64_t frames = rec.clip->frames();
    // Input samples per output sample.
    const double step = static_cast<double>(rec.captureRate) / rate;
    std::vector<float> out;
    for (;;) {
        Uint32 got = SDL_DequeueAudio(rec.sdlDevice, buffer, sizeof buffer);
        int samples = static_cast<int>(got / sizeof(float));
        int inFrames = samples / rec.captureChannels;
        if (inFrames == 0) break;
        out.clear();
        // phase is where the next output sample lies between `previous` and `now`, and it carries
        // over between calls so that buffers join without a break. From 48000 to 16000 Hz step is
        // 3: starting at phase 0, one sample is emitted, then two inputs pass without any. From
        // 24000 to 48000 Hz step is 0.5 and each input gives two.
        for (int i = 0; i < inFrames; ++i) {
            float now = 0.0f;
            for (int c = 0; c < rec.captureChannels; ++c) now += buffer[i * rec.captureChannels + c];
            now /= static_cast<float>(rec.captureChannels);
            // Emit every output sample that falls between the previous input sample and this one.
            while (rec.phase < 1.0) {
                out.push_back(rec.previous + (now - rec.previous) * static_cast<float>(rec.phase));
                rec.phase += step;
            }
            rec.phase -= 1.0;
            rec.previous = now;
        }
        size_t written = 0;
        // A write may take only part of the samples; a looping clip gets the rest from its start.
        // With 100 frames left and 300 samples, 100 fill the end and 200 follow from position 0.
        while (written < out.size() && rec.active) {
            int64_t n = rec.clip->write(rec.position, std::span(out).subspan(written));
            written += static_cast<size_t>(n);
            rec.position += n;
            if (rec.position >= frames) {
                if (rec.loop) {
                    rec.position = 0;
                } else {
                    closeDevice(rec);  // a full clip ends the recording
                }
            }
        }
        if (!rec.active) break;
    }
}

}  // namespace engine
