#pragma once
// Loading a local audio file by its "file://" address, as the game does with a recording the
// host made. Only local files are opened: other schemes are refused with a clear error.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// The local path of a "file://" address ("file:///tmp/a%20b.wav" -> "/tmp/a b.wav"). The scheme's
// letter case is ignored, the host must be empty or "localhost", %XX escapes are decoded (a '%'
// not followed by two hex digits is kept as it is, since callers often paste raw paths), and a
// NUL (literal or escaped) or a relative path is refused. Null with `error` set on refusal.
std::optional<std::string> pathFromFileUrl(std::string_view url, std::string* error = nullptr);

// Loads the clip at a "file://" address. The audio type is detected from the file's content
// (WAV is the type read); null with `error` set on any failure.
std::shared_ptr<AudioClip> loadClipFromUrl(std::string_view url, std::string* error = nullptr);

// What a recording named by the host may be: a file inside the host's recordings folder (links
// resolved first), no larger than `maxSeconds` of sound can be in any format a recorder writes
// (48 kHz, stereo, 32-bit samples) and holding no more than `maxSeconds` of sound.
struct RecordingLimits {
    std::filesystem::path folder;
    double maxSeconds = 300;
    std::uintmax_t maxBytes() const;
};
std::shared_ptr<AudioClip> loadRecordingFromUrl(std::string_view url, const RecordingLimits& limits,
                                                std::string* error = nullptr);

// A recording read and decoded on a thread of its own, so a frame never waits for it. The main
// thread polls ready(); clip and error are set once it is.
class RecordingLoad {
public:
    static std::shared_ptr<RecordingLoad> start(std::string url, RecordingLimits limits);
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // Valid once ready().
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    const std::string& error() const { return error_; }

private:
    std::atomic<bool> ready_{false};
    std::shared_ptr<AudioClip> clip_;
    std::string error_;
};

}  // namespace engine
