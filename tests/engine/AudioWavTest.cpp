// WAV decoding and encoding, and loading a clip by its "file://" address.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/audio/ClipUrl.h"
#include "engine/audio/Wav.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Copies exactly four bytes, so the text must have at least four characters; its terminator is not
// written.
void tag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// The defaults describe mono 16-bit PCM at 8000 Hz. The case tables fill this by position, so
// reordering the fields would silently change their meaning.
struct Format {
    uint16_t code = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    int blockAlign = -1;  // -1: the right one
    bool extensible = false;
};

// A WAV file with an extra chunk before the format chunk and `payload` as the data.
std::vector<uint8_t> makeWav(const Format& f, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> b;
    tag(b, "RIFF");
    // A placeholder: the total is known only at the end, where it is patched in.
    put32(b, 0);
    tag(b, "WAVE");
    tag(b, "LIST");  // an odd-sized chunk to skip, with its pad byte
    put32(b, 3);
    // The size above says 3 but four bytes follow, since chunks are padded to an even length. A
    // reader that skips only 3 would look for the next tag one byte early.
    b.insert(b.end(), {'a', 'b', 'c', 0});
    tag(b, "fmt ");
    // The extensible form adds 24 bytes to the basic 16: a 2-byte length and the 22 bytes it
    // announces.
    put32(b, f.extensible ? 40 : 16);
    // 0xFFFE only says that the real encoding comes later, in the extension.
    put16(b, f.extensible ? 0xFFFE : f.code);
    put16(b, f.channels);
    put32(b, f.rate);
    // Any value from 0 up is written as given, so a test can ask for a wrong one. Otherwise it is
    // the bytes per frame: 2 channels of 16 bits give 4. The division rounds down, so 12 bits
    // would give 1, which is why the 12-bit case passes 2 itself.
    int align = f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8;
    put32(b, f.rate * static_cast<uint32_t>(align));
    put16(b, static_cast<uint16_t>(align));
    put16(b, f.bits);
    if (f.extensible) {
        put16(b, 22);
        put16(b, f.bits);
        put32(b, 0);
        // The encoding takes the first two bytes of the 16-byte sub-format identifier, and the
        // fixed tail fills the other 14.
        put16(b, f.code);
        const uint8_t guidTail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        b.insert(b.end(), guidTail, guidTail + 14);
    }
    tag(b, "data");
    put32(b, static_cast<uint32_t>(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
    uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

std::shared_ptr<AudioClip> sine(int rate, int channels, double seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * rate) * channels);
    for (size_t i = 0; i < s.size(); ++i) {
        size_t frame = i / channels;
        // Each channel is shifted by one radian, so swapped or merged channels would show up in a
        // round trip.
        s[i] = static_cast<float>(0.8 * std::sin(2 * std::numbers::pi * 440.0 * frame / rate + (i % channels)));
    }
    return AudioClip::make("tone", rate, channels, std::move(s));
}

// A file in this run's own folder, removed when the run ends.
std::filesystem::path tempFile(const std::string& name) {
    static const support::TempDir dir("purr-audio-wav");
    return dir / name;
}

}  // namespace

TEST(AudioWav, Pcm16RoundTripKeepsRateChannelsAndSamples) {
    for (int channels : {1, 2}) {
        auto clip = sine(22050, channels, 0.25);
        // Starts non-empty to prove that a successful decode clears it.
        std::string error = "unset";
        auto back = Wav::decode(Wav::encode(*clip), "back", &error);
        ASSERT_TRUE(back) << error;
        EXPECT_TRUE(error.empty());
        EXPECT_EQ(back->sampleRate(), 22050);
        EXPECT_EQ(back->channels(), channels);
        ASSERT_EQ(back->frames(), clip->frames());
        for (size_t i = 0; i < clip->samples().size(); ++i)
            ASSERT_NEAR(back->samples()[i], clip->samples()[i], 2.0 / 32768) << "sample " << i;
    }
}

TEST(AudioWav, EncodingClampsOutOfRangeSamples) {
    auto clip = AudioClip::make("loud", 8000, 1, {2.0f, -3.0f, 0.5f});
    auto back = Wav::decode(Wav::encode(*clip), "back");
    ASSERT_TRUE(back);
    // Positive full scale in 16 bits is 32767 / 32768, about 0.00003 short of 1, which the
    // tolerance admits.
    EXPECT_NEAR(back->samples()[0], 1.0f, 1e-4);
    EXPECT_NEAR(back->samples()[1], -1.0f, 1e-4);
    EXPECT_NEAR(back->samples()[2], 0.5f, 1e-4);
}

TEST(AudioWav, DecodesEightTwentyFourBitAndFloatFormats) {
    float half = 0.5f, quarterNeg = -0.25f;
    uint32_t hb, qb;
    // Takes the float's bit pattern, which the stereo case below writes out lowest byte first.
    std::memcpy(&hb, &half, 4);
    std::memcpy(&qb, &quarterNeg, 4);
    // Expected values follow from the sample's share of full scale. Unsigned 8-bit is centred on
    // 128, so 0xC0 gives (192 - 128) / 128 = 0.5; 24-bit 0x400000 gives 4194304 / 8388608 = 0.5.
    struct Case {
        const char* what;
        Format format;
        std::vector<uint8_t> payload;
        std::vector<float> expected;
    } cases[] = {
        {"8-bit unsigned", {1, 1, 8000, 8}, {0x80, 0xC0, 0x40, 0x00}, {0.0f, 0.5f, -0.5f, -1.0f}},
        {"24-bit", {1, 1, 44100, 24}, {0x00, 0x00, 0x40, 0x00, 0x00, 0xE0}, {0.5f, -0.25f}},
        {"32-bit int", {1, 1, 44100, 32}, {0, 0, 0, 0x40, 0, 0, 0, 0xC0}, {0.5f, -0.5f}},
        {"32-bit float stereo", {3, 2, 48000, 32},
         {static_cast<uint8_t>(hb), static_cast<uint8_t>(hb >> 8), static_cast<uint8_t>(hb >> 16),
          static_cast<uint8_t>(hb >> 24), static_cast<uint8_t>(qb), static_cast<uint8_t>(qb >> 8),
          static_cast<uint8_t>(qb >> 16), static_cast<uint8_t>(qb >> 24)},
         {0.5f, -0.25f}},
        {"extensible 16-bit", {1, 1, 16000, 16, -1, true}, {0x00, 0x40, 0x00, 0xC0}, {0.5f, -0.5f}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto clip = Wav::decode(makeWav(c.format, c.payload), "x", &error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_EQ(clip->sampleRate(), static_cast<int>(c.format.rate)) << c.what;
        EXPECT_EQ(clip->channels(), c.format.channels) << c.what;
        ASSERT_EQ(clip->samples().size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(clip->samples()[i], c.expected[i], 1e-6) << c.what << " sample " << i;
    }
}

TEST(AudioWav, CutOffDataChunkKeepsTheWholeFramesPresent) {
    auto bytes = Wav::encode(*sine(8000, 2, 0.1));  // 800 frames of 4 bytes
    // The header still announces all 3200 data bytes, but 42 are left, and 42 / 4 rounds down to
    // 10 frames.
    bytes.resize(44 + 4 * 10 + 2);  // the header, 10 whole frames and half of one
    std::string error;
    auto clip = Wav::decode(bytes, "cut", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frames(), 10);
}

TEST(AudioWav, RefusesWhatItCannotReadWithAReason) {
    std::vector<uint8_t> pcm = {0, 0, 0, 0};
    auto noData = makeWav({}, pcm);
    // 12 bytes are the tag, the size and the four payload bytes.
    noData.resize(noData.size() - 12);  // drop the data chunk
    // Payloads are sized to suit the format, so that the named fault is what gets reported. The
    // compressed case has 4 bits and hence a block alignment of 0, yet the message must still name
    // the encoding.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "too short"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, "RIFF"},
        {"no data chunk", noData, "no data chunk"},
        {"compressed", makeWav({2, 1, 8000, 4}, pcm), "encoding 2"},
        {"three channels", makeWav({1, 3, 8000, 16}, std::vector<uint8_t>(6)), "channel count 3"},
        {"12-bit", makeWav({1, 1, 8000, 12, 2}, pcm), "12-bit"},
        {"64-bit float", makeWav({3, 1, 8000, 64}, std::vector<uint8_t>(8)), "64-bit float"},
        {"zero rate", makeWav({1, 1, 0, 16}, pcm), "sample rate"},
        {"wrong block alignment", makeWav({1, 2, 8000, 16, 3}, pcm), "block alignment"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Wav::decode(c.bytes, "x", &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": got \"" << error << "\"";
    }
}

TEST(AudioWav, TruncatedAndScrambledInputNeverCrashesAndFailsWithAMessage) {
    // Prefixes grow by one byte through the header and the first frames, then by 37; being odd,
    // that step cuts the 4-byte frames at every offset in turn.
    auto good = Wav::encode(*sine(8000, 2, 0.05));
    // Every prefix: an error, or a clip no longer than the original.
    for (size_t n = 0; n < good.size(); n += (n < 64 ? 1 : 37)) {
        std::string error;
        auto clip = Wav::decode(std::span(good.data(), n), "cut", &error);
        if (clip) EXPECT_LE(clip->frames(), 400);
        else EXPECT_FALSE(error.empty()) << "prefix " << n;
    }
    // Random bytes, and the good file with random bytes overwritten (header fields included).
    std::mt19937 rng(1234);
    // Even rounds use pure noise, and every second one of those gets a valid opening so that the
    // parser goes beyond its first check. Odd rounds damage the good file. The fixed seed makes a
    // failure repeatable.
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes = good;
        if (round % 2 == 0) {
            bytes.resize(rng() % 200);
            for (auto& b : bytes) b = static_cast<uint8_t>(rng());
            if (bytes.size() >= 12 && round % 4 == 0) std::memcpy(bytes.data(), "RIFF\0\0\0\0WAVE", 12);
        } else {
            // Hits the 44-byte header and the first 16 data bytes. This must come before the
            // resize, which may leave fewer than 60 bytes.
            for (int k = 0; k < 4; ++k) bytes[rng() % 60] = static_cast<uint8_t>(rng());
            bytes.resize(rng() % bytes.size());
        }
        std::string error;
        auto clip = Wav::decode(bytes, "fuzz", &error);
        if (!clip) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        for (float s : clip->samples()) ASSERT_TRUE(std::isfinite(s) && std::fabs(s) <= 1.0f);
    }
}

TEST(AudioWav, SaveAndLoadAFile) {
    auto file = tempFile("saved tone.wav");
    std::string error;
    ASSERT_TRUE(Wav::save(*sine(11025, 1, 0.2), file, &error)) << error;
    auto clip = Wav::load(file, &error);
    ASSERT_TRUE(clip) << error;
    // The clip is named after the file, without folder or extension.
    EXPECT_EQ(clip->name(), "saved tone");
    EXPECT_EQ(clip->frames(), 2205);

    EXPECT_FALSE(Wav::load(tempFile("missing.wav"), &error));
    EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
}

TEST(AudioClipUrl, LoadsALocalFileByItsAddress) {
    // The '%' is followed by '.', which is no hex digit, so it cannot begin an escape.
    auto file = tempFile("rec 100%.wav");
    ASSERT_TRUE(Wav::save(*sine(16000, 1, 0.1), file));
    std::string error;
    // Spaces escaped, a '%' that starts no escape kept, the scheme in any case, and the
    // four-slash form a game builds from "file:///" and an absolute path.
    for (std::string url : {"file://" + std::filesystem::path(file).parent_path().string() + "/rec%20100%.wav",
                            "FILE://" + file.string(), "file:///" + file.string(),
                            "file://localhost" + file.string()}) {
        auto clip = loadClipFromUrl(url, &error);
        ASSERT_TRUE(clip) << url << ": " << error;
        EXPECT_EQ(clip->frames(), 1600) << url;
    }
}

TEST(AudioClipUrl, RefusesOtherSchemesHostsAndMissingFiles) {
    auto text = tempFile("notes.txt");
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // load.
    std::ofstream(text) << "not audio at all";
    struct Case {
        std::string url;
        const char* reason;
    } cases[] = {
        {"http://example.invalid/a.wav", "scheme \"http\""},
        {"content://media/audio/1", "scheme \"content\""},
        {"/tmp/a.wav", "not a \"file://\" address"},
        {"file://server/share/a.wav", "names a host"},
        {"file://relative/a.wav", "names a host"},
        {"file:///tmp/a%00.wav", "NUL"},
        {"file://" + tempFile("absent.wav").string(), "cannot open"},
        {"file://" + text.string(), "unsupported audio type"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(loadClipFromUrl(c.url, &error)) << c.url;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.url << ": got \"" << error << "\"";
    }
}
