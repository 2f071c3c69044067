// The WAV decoder on any bytes: it never reads past them or fails inside; a clip it returns is
// well-formed (mono or stereo, a sane rate, every sample within [-1, 1]) and survives being
// written and read again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto clip = engine::Wav::decode(std::span<const uint8_t>(data, size), "fuzz", &error, 300);
    if (!clip) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (clip->channels() < 1 || clip->channels() > 2 || clip->sampleRate() < 1) std::abort();
    if (double(clip->frames()) > 300.0 * clip->sampleRate()) std::abort();
    for (float s : clip->samples())
        if (!(s >= -1.0f && s <= 1.0f)) std::abort();
    const auto bytes = engine::Wav::encode(*clip);
    auto again = engine::Wav::decode(bytes, "again", &error);
    if (!again || again->frames() != clip->frames() || again->channels() != clip->channels() ||
        again->sampleRate() != clip->sampleRate())
        std::abort();
    return 0;
}
