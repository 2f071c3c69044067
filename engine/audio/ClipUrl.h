#pragma once
// Loading a local audio file by its "file://" address, as the game does with a recording the
// host made. Only local files are opened: other schemes are refused with a clear error.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// The local path of a "file://" address ("file:///tmp/a%20b.wav" -> "/tmp/a b.wav"). The scheme's
// letter case is ignored, the host must be empty or "localhost", %XX escapes are decoded (a '%'
// not followed by two hex digits is kept as it is, since callers often paste raw paths), and an
// escaped NUL or a relative path is refused. Null with `error` set on refusal.
std::optional<std::string> pathFromFileUrl(std::string_view url, std::string* error = nullptr);

// Loads the clip at a "file://" address. The audio type is detected from the file's content
// (WAV is the type read); null with `error` set on any failure.
std::shared_ptr<AudioClip> loadClipFromUrl(std::string_view url, std::string* error = nullptr);

}  // namespace engine
