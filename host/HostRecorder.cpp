/*
 * Runs one microphone recording at a time and turns it into a WAV file. start() settles the
 * permission, the device and the sample rate, and leaves the running clip in clip_, which is also
 * the sign that a recording is on. stop() takes the clip out of clip_, cuts it to the frames
 * really heard and writes it under a name from nextFile(). Failures come back as text, and after
 * any stop() the recorder is ready for a new start().
 */
#include "host/HostRecorder.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Wav.h"
#include "engine/core/Engine.h"
#include "engine/core/SafeFile.h"

namespace fs = std::filesystem;

namespace {
fs::path defaultFolder() {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec) tmp = ".";
    return tmp / "purrhouse-recordings";
}
}  // namespace

HostRecorder::HostRecorder(engine::Engine& e, fs::path dir, int maxSeconds, bool grantPermission)
    : engine_(e),
      dir_(dir.empty() ? defaultFolder() : std::move(dir)),
      maxSeconds_(std::clamp(maxSeconds, 1, engine::Microphone::kMaxLengthSeconds)),
      grant_(grantPermission) {}

std::string HostRecorder::start() {
    engine::Microphone& mic = engine_.audio().microphone();
    if (clip_) {
        mic.end(device_);
        clip_.reset();
    }
    // The permission belongs to the app, so the host's request grants it to the game's own
    // recording too, as on a phone.
    if (!mic.hasPermission()) {
        // Refusal comes back before a device is chosen; any earlier recording has been dropped by
        // then.
        if (!grant_) return "microphone permission denied";
        mic.setPermissionGranted(true);
    }
    auto devices = mic.devices();
    if (devices.empty()) return "no microphone found";
    device_ = devices.front();
    int minF = 0, maxF = 0;
    if (!mic.frequencyCaps(device_, minF, maxF)) return "microphone '" + device_ + "' is not available";
    // Keeps the wanted 44100 inside the device's range: a top of 16000 gives 16000, a bottom of
    // 48000 gives 48000. A top of 0 sets no limit, so 44100 stays.
    int rate = maxF >= 1 ? std::clamp(kSampleRate, std::max(minF, 1), maxF) : kSampleRate;
    std::string why;
    clip_ = mic.start(device_, false, maxSeconds_, rate, &why);
    if (!clip_) return why.empty() ? "the microphone did not start" : why;
    return {};
}

fs::path HostRecorder::nextFile() {
    engine::DateTime t = engine_.time().now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year(), t.month(), t.day(), t.hour(),
                  t.minute(), t.second());
    std::error_code ec;
    fs::path f;
    // The counter grows over the recorder's whole life, so two files made in the same second still
    // differ. symlink_status looks at a link itself, so even a link that leads nowhere counts as a
    // taken name.
    do {
        f = dir_ / ("recording-" + std::string(stamp) + "-" + std::to_string(++counter_) + ".wav");
    } while (fs::exists(fs::symlink_status(f, ec)));
    return f;
}

HostRecorder::Result HostRecorder::stop() {
    if (!clip_) return {false, "no recording in progress"};
    engine::Microphone& mic = engine_.audio().microphone();
    // Read while the recording is still running, before end() stops it.
    int64_t heard = mic.position(device_);
    mic.end(device_);
    auto clip = std::move(clip_);
    clip_.reset();
    const int64_t frames = std::clamp<int64_t>(heard, 0, clip->frames());
    if (frames == 0) return {false, "nothing was recorded"};
    const auto& all = clip->samples();
    // Samples are counted per channel: 88200 frames in stereo copy 176400 values.
    std::vector<float> samples(all.begin(), all.begin() + frames * clip->channels());
    auto cut = engine::AudioClip::make(clip->name(), clip->sampleRate(), clip->channels(), std::move(samples));
    if (!cut) return {false, "the recording could not be kept"};

    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return {false, "cannot create " + dir_.string() + ": " + ec.message()};
    // A new file of its own: never written through a link or over anything already there. The
    // voice is the player's, so only the player may read it.
    const std::vector<uint8_t> bytes = engine::Wav::encode(*cut);
    std::string why;
    // A name that was free in nextFile() can be taken before the write, so a failure with the name
    // now present tries the next one, up to 100 times. Any other failure would only repeat, so it
    // ends the loop with its reason.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path file = fs::absolute(nextFile(), ec);
        if (ec) return {false, "cannot name the recording file: " + ec.message()};
        if (engine::writeFileSafely(file, bytes, engine::Replace::Never, 0600, &why)) return {true, file.string()};
        if (!fs::exists(fs::symlink_status(file, ec))) break;  // not a name taken meanwhile
    }
    return {false, why};
}
