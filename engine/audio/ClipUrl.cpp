/*
 * Turns a file address into a local path and the WAV file there into a clip. Both loaders pass
 * through pathFromFileUrl() and loadWav(); the one for recordings also confines the path to a
 * folder and limits size and length. RecordingLoad runs that second loader on a detached thread
 * and publishes the result through an atomic flag. Failures come back as an empty result with a
 * message, if the caller gave a string for it.
 */
#include "engine/audio/ClipUrl.h"

#include <algorithm>
#include <span>
#include <system_error>
#include <thread>

#include "engine/audio/Wav.h"
#include "engine/core/SafeFile.h"

namespace engine {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// `prefix` must be in lower case, since only the letters of `text` are folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char a = text[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != prefix[i]) return false;
    }
    return true;
}

// T{} is an empty optional or a null pointer here, so one helper serves both kinds of result.
template <typename T>
T refuse(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return T{};
}

}  // namespace

std::optional<std::string> pathFromFileUrl(std::string_view url, std::string* error) {
    using Result = std::optional<std::string>;
    if (!startsWithNoCase(url, "file://")) {
        auto colon = url.find("://");
        if (colon != std::string_view::npos && colon > 0)
            return refuse<Result>(error, "only local files can be loaded: the address scheme \"" +
                                             std::string(url.substr(0, colon)) + "\" is not \"file\"");
        return refuse<Result>(error, "not a \"file://\" address: \"" + std::string(url) + "\"");
    }
    std::string_view rest = url.substr(7);
    if (startsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/')
        return refuse<Result>(error, "only local files can be loaded: \"" + std::string(url) +
                                         "\" names a host or a relative path");
    // A NUL would end the path early wherever it is read as a C string, so a different file could
    // be opened than the one checked. The escaped form is caught while decoding.
    if (rest.find('\0') != std::string_view::npos)
        return refuse<Result>(error, "invalid file address: a NUL in the path");
    std::string path;
    path.reserve(rest.size());
    for (size_t i = 0; i < rest.size(); ++i) {
        // A percent sign without two hex digits after it is kept as it stands. "%20" becomes 2 *
        // 16 + 0 = 32, a space, and the loop skips the two digits.
        if (rest[i] == '%' && i + 2 < rest.size() && hexValue(rest[i + 1]) >= 0 &&
            hexValue(rest[i + 2]) >= 0) {
            char c = static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
            if (c == '\0') return refuse<Result>(error, "invalid file address: escaped NUL in the path");
            path.push_back(c);
            i += 2;
        } else {
            path.push_back(rest[i]);
        }
    }
    // Clears a message left from an earlier call, so a non-empty string means this one failed.
    if (error) error->clear();
    return path;
}

namespace {

// Reads and decodes the WAV file at `path` (already checked to be one we may read).
std::shared_ptr<AudioClip> loadWav(const std::string& path, std::uintmax_t maxBytes, bool followLinks,
                                   double maxSeconds, std::string* error) {
    using Result = std::shared_ptr<AudioClip>;
    std::string bytes, why;
    if (!readRegularFile(path, maxBytes, bytes, &why, followLinks))
        return refuse<Result>(error, "cannot open " + path + ": " + why);
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // Judged by the content, so the file's extension does not matter.
    if (!Wav::looksLikeWav(data))
        return refuse<Result>(error, "unsupported audio type in " + path + " (WAV files are read)");
    auto clip = Wav::decode(data, std::filesystem::path(path).stem().string(), &why, maxSeconds);
    if (!clip) return refuse<Result>(error, path + ": " + why);
    if (error) error->clear();
    return clip;
}

// A file as large as the decoder reads at all.
constexpr std::uintmax_t kMaxClipBytes = 1ull << 30;

}  // namespace

// Links are followed here and the file may be anywhere; loadRecordingFromUrl() is the confined
// form.
std::shared_ptr<AudioClip> loadClipFromUrl(std::string_view url, std::string* error) {
    auto path = pathFromFileUrl(url, error);
    if (!path) return nullptr;
    return loadWav(*path, kMaxClipBytes, true, 0, error);
}

// For 10 seconds this is 10 * 48000 * 2 * 4 + 65536 = 3,905,536 bytes. A negative length counts as
// 0 and leaves just the 65536.
std::uintmax_t RecordingLimits::maxBytes() const {
    // The sound itself and room for the header and a few extra chunks.
    return std::uintmax_t(std::max(0.0, maxSeconds) * 48000.0 * 2 * 4) + 65536;
}

std::shared_ptr<AudioClip> loadRecordingFromUrl(std::string_view url, const RecordingLimits& limits,
                                                std::string* error) {
    using Result = std::shared_ptr<AudioClip>;
    auto path = pathFromFileUrl(url, error);
    if (!path) return nullptr;
    // Without a folder there is nothing to confine the path to, so every address is refused.
    if (limits.folder.empty()) return refuse<Result>(error, "no recordings folder: " + *path + " is not read");
    std::string why;
    // From here on only the resolved path is used, so what was checked is also what is opened.
    const std::filesystem::path real = resolveInside(*path, limits.folder, &why);
    if (real.empty()) return refuse<Result>(error, "not a recording: " + why);
    // The resolved path holds no link, so none is followed if one appears there meanwhile.
    return loadWav(real.string(), limits.maxBytes(), false, limits.maxSeconds, error);
}

std::shared_ptr<RecordingLoad> RecordingLoad::start(std::string url, RecordingLimits limits) {
    auto load = std::make_shared<RecordingLoad>();
    // The thread keeps the load alive; whoever waits for it may be gone by the time it is done.
    try {
        std::thread([load, url = std::move(url), limits = std::move(limits)] {
            load->clip_ = loadRecordingFromUrl(url, limits, &load->error_);
            // Must come after clip_ and error_ are written: the release store makes both visible
            // to a thread that reads true with acquire.
            load->ready_.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::system_error& e) {
        // No thread runs in this case, so the load is marked ready with an error; otherwise a
        // caller polling it would wait forever.
        load->error_ = std::string("cannot start the loading thread: ") + e.what();
        load->ready_.store(true, std::memory_order_release);
    }
    return load;
}

}  // namespace engine
