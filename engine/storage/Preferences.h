#pragma once
// The preferences store: a persistent key-value store of 32-bit ints, 32-bit floats and strings,
// kept in one SQLite file.
//
// Every write is its own committed transaction (WAL journal, synchronous=NORMAL): once a set call
// returns, the value is visible to every later read and survives the process being killed.
// save() additionally checkpoints the journal into the main file, syncing both to the disk, so
// values written before a save() also survive a power cut (as long as no other process is
// reading the file at that moment).
//
// A file that cannot be read or does not hold a store (not a database, damaged, another schema)
// is never deleted: it is renamed aside and play goes on with a fresh store. When no file can be
// used at all, or a write to the file fails later, the store goes on in memory (the log says so),
// so reads keep seeing every write for the rest of the run.
//
// Not thread-safe: use one store from one thread at a time. Keys are never deleted.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Service.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

// Also the engine's storage service (Engine::prefs()).
class Preferences : public Service {
public:
    enum class Type { Int, Float, String };
    // `text` is the value as a dump writes it: an int in decimal, a float as the shortest text that
    // reads back to the same float ("0.5", "0.1", "inf", "nan"), a string as it is.
    struct Entry {
        std::string key;
        Type type;
        std::string text;
    };

    // Opens or creates the store at `file` (parent folders are created). Never throws. A bad file is
    // moved aside to "<file>.corrupt-<YYYYmmdd-HHMMSS>" (with its -wal/-shm/-journal companions; a
    // "-2", "-3"... suffix if that name is taken) and a fresh store is started; the error goes to
    // `log` (may be null) and to standard error. If no file can be used, the store lives in memory.
    Preferences(const std::filesystem::path& file, Log* log);
    // A store that lives only in memory.
    Preferences();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool hasKey(const std::string& key) const;
    std::optional<Type> typeOf(const std::string& key) const;

    // An absent key, or a key stored under another type, reads as `def`.
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    // A write replaces both value and type; it is committed before the call returns.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Flush point (pause, quit, after rewards): checkpoints the journal into the main file. Cheap
    // when nothing was written since the last call.
    void save();

    // Every key, sorted by key (byte order).
    std::vector<Entry> all() const;

    // The file the store lives in; empty while it lives in memory.
    const std::filesystem::path& file() const { return file_; }
    // True when the last open found a bad file and moved it aside.
    bool recoveredFromCorruptFile() const { return recovered_; }
    // Where the bad file was moved to (empty if nothing was moved).
    const std::filesystem::path& movedAsideTo() const { return movedAside_; }

private:
    struct Row;
    // Ok: ready. ReadOnly: a good store that cannot be written (still open, to be copied).
    // Unusable: no store in that file. Unavailable: the file may be fine but cannot be used now.
    enum class OpenResult { Ok, ReadOnly, Unusable, Unavailable };

    OpenResult openFile(const std::filesystem::path& file, std::string* why);
    bool openMemory();
    bool prepareStatements(std::string* why);
    void closeDb();
    void moveToMemory(const std::string& why);
    template <class Bind>
    void write(const std::string& key, Type type, Bind bindValue);
    bool read(const std::string& key, Row& row) const;
    void report(const std::string& message) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    Log* log_ = nullptr;
    bool recovered_ = false;
};

}  // namespace engine
