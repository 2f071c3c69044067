/*
 * Converts between WAV bytes and float clips. decode() first walks the chunks and notes only where
 * the format and the samples lie, then checks the format fields, and only after that allocates and
 * converts, so the conversion loop needs no checks of its own. load() and save() add file access
 * around decode() and encode(). Failures come back as a null clip or false with the reason in the
 * optional error string, and success clears that string so no stale reason survives.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/SafeFile.h"

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// Keeps the rate within int, which the clip takes, although the header field is 32 bits unsigned.
constexpr int kMaxRate = 1'000'000;
// Files larger than this are not read into memory (a 300 s stereo float recording is ~100 MiB).
constexpr std::uintmax_t kMaxFileBytes = 1ull << 30;

// Neither reader checks bounds: the caller must know that 2 or 4 bytes exist at p. Building the
// value byte by byte makes host byte order and alignment irrelevant.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
// Little-endian writer into a buffer sized up front.
struct Writer {
    // Held by reference and never grown here, so encode() must size it for exactly the bytes it
    // writes.
    std::vector<uint8_t>& out;
    size_t at = 0;
    void u16(uint16_t v) {
        out[at++] = static_cast<uint8_t>(v & 0xFF);
        out[at++] = static_cast<uint8_t>(v >> 8);
    }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    }
    void tag(const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(t[i]);
    }
};

std::shared_ptr<AudioClip> fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return nullptr;
}

// Relies on decode() having checked format and bits: a float is read as 4 bytes whatever bits
// says, and a PCM size other than 8, 16 or 24 is read as 32-bit.
float decodeSample(const uint8_t* p, uint16_t format, int bits) {
    if (format == kFormatFloat) {
        float f;
        uint32_t raw = u32(p);
        std::memcpy(&f, &raw, sizeof f);
        // NaN or infinity in a file would poison the mixer: treat them as silence / full scale.
        if (std::isnan(f)) return 0.0f;
        return std::clamp(f, -1.0f, 1.0f);
    }
    switch (bits) {
    // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<int16_t>(u16(p)) / 32768.0f;
    case 24: {
        // The three bytes go into the top of the word so that the shift back down copies the sign:
        // FF FF FF becomes 0xFFFFFF00, then -1.
        int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 |
                                         static_cast<uint32_t>(p[1]) << 16 |
                                         static_cast<uint32_t>(p[2]) << 24) >> 8;
        return static_cast<float>(v) / 8388608.0f;
    }
    // Divided as double because a float cannot hold every 32-bit integer; rounding happens once,
    // in the final cast.
    default: return static_cast<float>(static_cast<int32_t>(u32(p)) / 2147483648.0);
    }
}

}  // namespace

bool Wav::looksLikeWav(std::span<const uint8_t> bytes) {
    // The length test must come first, since the comparisons read up to byte 12. Bytes 4 to 7, the
    // RIFF size, are not looked at.
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

std::shared_ptr<AudioClip> Wav::decode(std::span<const uint8_t> bytes, std::string name,
                                       std::string* error, double maxSeconds) {
    if (bytes.size() < 12) return fail(error, "not a WAV file: too short for a RIFF header");
    if (!looksLikeWav(bytes)) return fail(error, "not a WAV file: no RIFF/WAVE header");

    const uint8_t* fmt = nullptr;
    size_t fmtSize = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // Each pass needs a whole 8-byte chunk header; fewer leftover bytes end the walk.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        size_t size = u32(chunk + 4);
        size_t available = bytes.size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available) return fail(error, "truncated WAV file: the format chunk is cut off");
            fmt = chunk + 8;
            fmtSize = size;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = std::min(size, available);  // a cut-off recording keeps what is there
            // With the format already found nothing more is needed. If the data came first, the
            // walk goes on to look for the format behind it.
            if (fmt) break;
        }
        if (size > available) break;
        // A 5-byte chunk at 12 puts the next one at 12 + 8 + 5 + 1 = 26. The size is known to fit
        // here, so pos passes the end by at most the pad byte, which the loop condition handles.
        pos += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    if (!fmt) return fail(error, "invalid WAV file: no format chunk");
    if (fmtSize < 16) return fail(error, "invalid WAV file: the format chunk is too short");
    if (!data) return fail(error, "invalid WAV file: no data chunk");

    uint16_t format = u16(fmt);
    int channels = u16(fmt + 2);
    uint32_t rate = u32(fmt + 4);
    int blockAlign = u16(fmt + 12);
    int bits = u16(fmt + 14);
    if (format == kFormatExtensible) {
        // The sub-format sits at offset 24, beyond the 16 bytes checked so far.
        if (fmtSize < 40) return fail(error, "invalid WAV file: the extensible format chunk is too short");
        format = u16(fmt + 24);  // the first two bytes of the sub-format GUID
    }
    if (format != kFormatPcm && format != kFormatFloat)
        return fail(error, "unsupported WAV encoding " + std::to_string(format) +
                               " (only PCM and 32-bit float are read)");
    if (channels != 1 && channels != 2)
        return fail(error, "unsupported WAV channel count " + std::to_string(channels) +
                               " (only mono and stereo are read)");
    // A zero rate would also divide by zero in the length message below.
    if (rate == 0 || rate > kMaxRate)
        return fail(error, "invalid WAV sample rate " + std::to_string(rate));
    bool bitsOk = format == kFormatFloat ? bits == 32
                                         : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!bitsOk)
        return fail(error, "unsupported WAV sample size: " + std::to_string(bits) + "-bit " +
                               (format == kFormatFloat ? "float" : "PCM"));
    int bytesPerSample = bits / 8;
    // 24-bit stereo must have 3 * 2 = 6 here. Passing this test also proves blockAlign is not zero
    // before it is used as a divisor.
    if (blockAlign != bytesPerSample * channels)
        return fail(error, "invalid WAV file: block alignment " + std::to_string(blockAlign) +
                               " does not match " + std::to_string(channels) + " x " +
                               std::to_string(bits) + " bits");

    // Whole frames only: 10 bytes of 16-bit stereo make 10 / 4 = 2 frames, and the last 2 bytes
    // are dropped.
    size_t frames = dataSize / static_cast<size_t>(blockAlign);
    if (maxSeconds > 0 && double(frames) > maxSeconds * double(rate))
        return fail(error, "the sound is longer than " + std::to_string(int(maxSeconds)) + " s (" +
                               std::to_string(frames / rate) + " s)");
    std::vector<float> samples(frames * static_cast<size_t>(channels));
    // Counts single samples, not frames; stereo stays interleaved as in the file.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = decodeSample(data + i * static_cast<size_t>(bytesPerSample), format, bits);
    if (error) error->clear();
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), channels,
                                       std::move(samples));
}

std::shared_ptr<AudioClip> Wav::load(const std::filesystem::path& file, std::string* error) {
    std::string bytes, why;
    if (!readRegularFile(file, kMaxFileBytes, bytes, &why)) return fail(error, "cannot read " + file.string() + ": " + why);
    // No time limit is passed, so only kMaxFileBytes bounds what a file may hold.
    auto clip = decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), file.stem().string(), &why);
    if (!clip) return fail(error, file.string() + ": " + why);
    if (error) error->clear();
    return clip;
}

std::vector<uint8_t> Wav::encode(const AudioClip& clip) {
    const std::vector<float> samples = clip.floats();
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto channels = static_cast<uint16_t>(clip.channels());
    const auto rate = static_cast<uint32_t>(clip.sampleRate());
    // 44 is the length of the header written below, up to and including the data size.
    std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
    Writer w{out};
    w.tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the samples.
    w.u32(36 + dataBytes);
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(16);
    w.u16(kFormatPcm);
    w.u16(channels);
    w.u32(rate);
    w.u32(rate * channels * 2);
    w.u16(static_cast<uint16_t>(channels * 2));
    w.u16(16);
    w.tag("data");
    w.u32(dataBytes);
    for (float s : samples) {
        float c = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        // 0.5 gives 16383.5, rounded to 16384 and stored as 00 40. Scaling by 32767 keeps +1
        // within int16; -1 becomes -32767.
        w.u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

bool Wav::save(const AudioClip& clip, const std::filesystem::path& file, std::string* error) {
    if (!writeFileSafely(file, encode(clip), Replace::Allowed, 0644, error)) return false;
    if (error) error->clear();
    return true;
}

}  // namespace engine
