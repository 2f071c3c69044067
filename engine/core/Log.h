#pragma once
// The debug log: every entry is kept in memory (tests read it) and, when a file is set,
// appended to it one line per entry.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string text) { add(LogLevel::Info, std::move(text)); }
    void warning(std::string text) { add(LogLevel::Warning, std::move(text)); }
    void error(std::string text) { add(LogLevel::Error, std::move(text)); }
    void add(LogLevel level, std::string text);

    const std::vector<LogEntry>& entries() const { return entries_; }
    // Number of entries whose text contains `part`.
    size_t count(std::string_view part) const;
    bool contains(std::string_view part) const { return count(part) > 0; }
    // Entries whose text contains `part`, in order.
    std::vector<std::string> matching(std::string_view part) const;
    void clear() { entries_.clear(); }

    // Appends every later entry to `file` (one line each, "W: "/"E: " marks warnings and errors).
    // A link at that name is not followed (see openForAppend). False with `why` set on failure.
    bool setFile(const std::filesystem::path& file, std::string* why = nullptr);
    // Set when a write to the file failed (the first failure, with the system's reason); the
    // program turns it into a non-zero exit.
    const std::string& fileError() const { return fileError_; }
    // Also print entries on standard error (the desktop program does, tests do not).
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<LogEntry> entries_;
    std::FILE* file_ = nullptr;
    std::string fileName_;
    std::string fileError_;
    bool echo_ = false;
};

// `text` as it may reach a terminal or a log line: control characters (C0, DEL and C1, which a
// terminal would act on, and line breaks, which would start a forged line) and bytes that are no
// UTF-8 are written as \xHH escapes (C1 as \u00HH); everything else passes as it is.
std::string printable(std::string_view text);

}  // namespace engine
