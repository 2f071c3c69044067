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
    bool setFile(const std::filesystem::path& file);
    // Also print entries on standard error (the desktop program does, tests do not).
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<LogEntry> entries_;
    std::FILE* file_ = nullptr;
    bool echo_ = false;
};

}  // namespace engine
