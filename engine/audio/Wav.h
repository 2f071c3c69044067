#pragma once
// WAV files: decoding from bytes or a file, encoding a clip as 16-bit PCM.
// Decoded: PCM 8 (unsigned), 16, 24 and 32-bit integer and 32-bit float, in plain or extensible
// format headers, mono or stereo, at any rate; unknown chunks are skipped. A data chunk that ends
// early (a recording cut off) keeps the whole frames present. Everything else is refused with a
// message in `error` and a null clip: nothing here throws or reads past the input.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Wav {
public:
    // `maxSeconds` > 0: sound longer than that is refused before any of it is decoded.
    static std::shared_ptr<AudioClip> decode(std::span<const uint8_t> bytes, std::string name,
                                             std::string* error = nullptr, double maxSeconds = 0);
    // The clip is named after the file's stem.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file,
                                           std::string* error = nullptr);

    // 16-bit PCM, the clip's rate and channels; samples are clamped to [-1, 1].
    static std::vector<uint8_t> encode(const AudioClip& clip);
    static bool save(const AudioClip& clip, const std::filesystem::path& file,
                     std::string* error = nullptr);

    // True when the bytes start like a WAV file (used to detect the audio type of a file).
    static bool looksLikeWav(std::span<const uint8_t> bytes);
};

}  // namespace engine
