#include "engine/audio/ClipUrl.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/audio/Wav.h"

namespace engine {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char a = text[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != prefix[i]) return false;
    }
    return true;
}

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
    std::string path;
    path.reserve(rest.size());
    for (size_t i = 0; i < rest.size(); ++i) {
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
    if (error) error->clear();
    return path;
}

std::shared_ptr<AudioClip> loadClipFromUrl(std::string_view url, std::string* error) {
    using Result = std::shared_ptr<AudioClip>;
    auto path = pathFromFileUrl(url, error);
    if (!path) return nullptr;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return refuse<Result>(error, "cannot open " + *path);
    std::array<uint8_t, 12> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    if (!Wav::looksLikeWav(std::span<const uint8_t>(head.data(), static_cast<size_t>(in.gcount()))))
        return refuse<Result>(error, "unsupported audio type in " + *path + " (WAV files are read)");
    return Wav::load(*path, error);
}

}  // namespace engine
