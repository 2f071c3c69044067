#pragma once
// The preferences store: a persistent key-value store of 32-bit ints, 32-bit floats and strings,
// kept in one SQLite file.
//
// Every write is its own committed transaction (WAL journal, synchronous=NORMAL): once a set call
// returns, the value is visible to every later read and survives the process being killed.
// transaction() makes several reads and writes one step (a counter read, raised and written
// back; the first-run values), so another process never writes in between and a kill keeps all
// of it or none. save() additionally checkpoints the journal into the main file, syncing both to
// the disk, so values written before a save() also survive a power cut (as long as no other
// process is reading the file at that moment).
//
// A write the file cannot take now (another process holds its lock, the disk is full) is never
// dropped: it waits in memory, reads see it at once, and it is retried, the waiting writes
// committed together and in order as soon as the file takes them (on the next read or write a
// moment later, on save(), and one last time when the store closes). The log says when writes
// start waiting, when they reach the file, and if any are still waiting at the end.
//
// Only a file that SQLite reads and finds damaged (not a database, malformed, another schema, rows
// no store holds) is moved aside, never deleted, and play goes on with a fresh store. A file that
// cannot be opened (another user's, a permission refused, busy, locked) is left as it is and the
// store lives in memory. A good store that cannot be written (a read-only file or folder) is
// opened read-only: its values are played, later changes are kept in memory only, and the log
// and standard error say that nothing will be saved.
//
// Not thread-safe: use one store from one thread at a time. Keys are never deleted.
#include <filesystem>
#include <map>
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

    // Opens or creates the store at `file` (parent folders are created). Never throws. A damaged file
    // is moved aside to "<file>.corrupt-<YYYYmmdd-HHMMSS>" (with its -wal/-shm/-journal companions;
    // a "-2", "-3"... suffix if that name is taken) and a fresh store is started; the error goes to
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

    // Runs `steps` as one transaction: no other process writes to the file between its reads and
    // writes, and its writes are committed together when it returns (a kill keeps all or none).
    // Nested calls join the outer one. When the file's write lock cannot be had, the steps run
    // against what this store sees and their writes wait together (see above).
    template <class Steps>
    void transaction(Steps&& steps) {
        TransactionScope scope(*this);
        steps();
    }

    // Flush point (pause, quit, after rewards): writes what waits, then checkpoints the journal
    // into the main file. Cheap when nothing was written since the last call.
    void save();

    // Every key, sorted by key (byte order).
    std::vector<Entry> all() const;

    // The file the store lives in; empty while it lives in memory (also when a read-only file's
    // values were copied there).
    const std::filesystem::path& file() const { return file_; }
    // True when a good store could only be read: its values are played, nothing is saved.
    bool readOnly() const { return readOnly_; }
    // Writes that wait for the file to take them (0 normally).
    size_t waitingWrites() const { return pending_.size(); }
    // True when the last open found a bad file and moved it aside.
    bool recoveredFromCorruptFile() const { return recovered_; }
    // Where the bad file was moved to (empty if nothing was moved).
    const std::filesystem::path& movedAsideTo() const { return movedAside_; }

private:
    struct Row {
        Type type = Type::Int;
        int i = 0;
        float f = 0.0f;
        std::string s;
    };
    class TransactionScope {
    public:
        explicit TransactionScope(Preferences& p) : p_(p) { p_.beginTransaction(); }
        ~TransactionScope() { p_.endTransaction(); }
        TransactionScope(const TransactionScope&) = delete;
        TransactionScope& operator=(const TransactionScope&) = delete;

    private:
        Preferences& p_;
    };
    // Ok: ready. ReadOnly: a good store that cannot be written (still open, to be copied).
    // Unusable: SQLite read the file and found it is no store of ours. Unavailable: the file may
    // be fine but cannot be used now. CannotWrite: it cannot be opened for writing (permissions, a
    // read-only folder): worth opening read-only.
    enum class OpenResult { Ok, ReadOnly, Unusable, Unavailable, CannotWrite };
    enum class OpenMode { ReadWrite, ReadOnly, Immutable };

    OpenResult openFile(const std::filesystem::path& file, OpenMode mode, std::string* why);
    bool openMemory();
    bool prepareStatements(std::string* why);
    void closeDb();
    void moveToMemory(const std::string& why);
    void put(const std::string& key, Row row);
    int upsert(const std::string& key, const Row& row) const;
    // Commits every waiting write in one transaction, waiting up to `waitMs` for the lock.
    bool flushPending(int waitMs) const;
    void retryPendingIfDue() const;
    void beginTransaction();
    void endTransaction();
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
    bool readOnly_ = false;
    // Writes the file did not take yet, by key (the last value of each); committed together.
    mutable std::map<std::string, Row> pending_;
    mutable std::string pendingWhy_;   // why they wait (reported once per episode)
    mutable long long lastRetryMs_ = 0;
    int transactionDepth_ = 0;
    bool inFileTransaction_ = false;   // the outermost transaction holds the file's write lock
    bool transactionFailed_ = false;   // one of its writes failed: it is rolled back and waits
    std::vector<std::pair<std::string, Row>> transactionWrites_;  // in order, in case it must wait
};

}  // namespace engine
