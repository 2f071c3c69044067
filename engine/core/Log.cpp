/*
 * Turns each log entry into a raw copy in memory and, when a file or echo is on, one escaped line
 * for them. `add` is where these meet: it puts the level's mark before the text as `printable`
 * returns it, so searches over the entries see the text as it was given. `setFile` swaps the
 * destination and forgets the last one's failure. There is no lock, so callers on several threads
 * must take turns.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <cerrno>

#include "engine/core/SafeFile.h"

namespace engine {

namespace {
const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "W: ";
    case LogLevel::Error: return "E: ";
    default: return "";
    }
}
}  // namespace

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::add(LogLevel level, std::string text) {
    if (file_ || echo_) {
        const std::string line = prefix(level) + printable(text) + "\n";
        if (file_) {
            // Cleared first, so that a short write that sets no errno reads as "unknown error" and
            // not as some older failure.
            errno = 0;
            const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size();
            // Flushing after each entry brings a buffered write's failure to light now; only the
            // first is kept.
            if ((!written || std::fflush(file_) != 0) && fileError_.empty())
                fileError_ = "writing the log file '" + fileName_ + "' failed: " + systemError(errno);
        }
        if (echo_) std::fwrite(line.data(), 1, line.size(), stderr);
    }
    entries_.push_back({level, std::move(text)});
}

size_t Log::count(std::string_view part) const {
    size_t n = 0;
    for (const auto& e : entries_)
        if (e.text.find(part) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> Log::matching(std::string_view part) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.text.find(part) != std::string::npos) out.push_back(e.text);
    return out;
}

bool Log::setFile(const std::filesystem::path& file, std::string* why) {
    if (file_) std::fclose(file_);
    // Null from here on, so a failed open leaves the log without a file instead of with a closed
    // one.
    file_ = nullptr;
    fileName_ = file.string();
    fileError_.clear();
    const int fd = openForAppend(file, why);
    if (fd < 0) return false;
    file_ = fdopen(fd, "a");
    if (!file_) {
        // Read before close, which may change errno; with no FILE made, the descriptor is still
        // ours to close.
        if (why) *why = systemError(errno);
        close(fd);
        return false;
    }
    return true;
}

std::string printable(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    const auto escape = [&](const char* lead, unsigned char c) {
        out += lead;
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7f) escape("\\x", c);
            else out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The length of a well-formed UTF-8 sequence starting here (0: not one).
        size_t len = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        if (len && i + len <= text.size()) {
            // Setting len to 0 also ends this loop.
            for (size_t k = 1; k < len; ++k)
                if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) len = 0;
            if (len) {
                const auto c1 = static_cast<unsigned char>(text[i + 1]);
                // Overlong forms, surrogates and code points past U+10FFFF are no UTF-8.
                if ((c == 0xe0 && c1 < 0xa0) || (c == 0xed && c1 > 0x9f) || (c == 0xf0 && c1 < 0x90) ||
                    (c == 0xf4 && c1 > 0x8f))
                    len = 0;
            }
        } else {
            len = 0;
        }
        if (!len) {
            // Only this byte is escaped and the scan resumes at the next one: e2 82 41 gives
            // \xe2\x82A.
            escape("\\x", c);
            ++i;
            continue;
        }
        if (len == 2 && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) {
            escape("\\u00", static_cast<unsigned char>(text[i + 1]));  // a C1 control
        } else {
            out.append(text.substr(i, len));
        }
        i += len;
    }
    return out;
}

}  // namespace engine
