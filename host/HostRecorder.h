#pragma once
// The desktop host's voice recorder: records the engine's microphone (the first device) and
// writes what was heard to a 16-bit WAV file in a folder of its own, as a phone's host
// activity records to a file in the app's storage.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Engine;
}  // namespace engine

class HostRecorder {
public:
    static constexpr int kSampleRate = 44100;

    // `dir` empty: a folder "purrhouse-recordings" in the system's temporary folder.
    // `grantPermission`: what the player answers when the microphone permission is asked for.
    HostRecorder(engine::Engine& e, std::filesystem::path dir, int maxSeconds, bool grantPermission);

    // Starts a recording (a running one is dropped first). Empty on success, else the reason.
    std::string start();
    bool recording() const { return clip_ != nullptr; }

    struct Result {
        bool ok = false;
        std::string text;  // the WAV file's full path, or the reason it failed
    };
    // Ends the recording and writes it to a new file.
    Result stop();
    const std::filesystem::path& folder() const { return dir_; }

private:
    std::filesystem::path nextFile();
    engine::Engine& engine_;
    std::filesystem::path dir_;
    int maxSeconds_;
    bool grant_;
    std::string device_;
    std::shared_ptr<engine::AudioClip> clip_;
    int counter_ = 0;
};
