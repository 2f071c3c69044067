#include "engine/storage/Preferences.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// The engine's accessors live with the service, so core names no storage type.
Preferences& Engine::prefs() { return prefs_ ? *prefs_ : install(prefs_, std::make_unique<Preferences>()); }

void Engine::setPrefs(std::unique_ptr<Preferences> p) { install(prefs_, p ? std::move(p) : std::make_unique<Preferences>()); }

namespace fs = std::filesystem;

namespace {

// The one table of a store. A file is taken as a store only if this is its only object, with
// exactly this text, and the header carries kApplicationId.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr int kApplicationId = 0x50555252;  // "PURR"
constexpr int kSchemaVersion = 1;
// How long a step waits for a lock another process holds. A write that cannot have it waits in
// memory and is retried without waiting, at most every kRetryEveryMs, so a frame is never held
// up for long; save() and closing wait longer before they give the file up for now.
constexpr int kOpenWaitMs = 5000;
constexpr int kWriteWaitMs = 1000;
constexpr int kSaveWaitMs = 2000;
constexpr int kLastWaitMs = 5000;
constexpr long long kRetryEveryMs = 250;

// Stored type codes. Floats are stored as REAL (a float converts to double and back exactly);
// NaN, which SQLite cannot store as REAL, is stored as NULL.
int typeCode(Preferences::Type type) {
    switch (type) {
    case Preferences::Type::Int: return 0;
    case Preferences::Type::Float: return 1;
    default: return 2;
    }
}

std::optional<Preferences::Type> typeFromCode(sqlite3_int64 code) {
    switch (code) {
    case 0: return Preferences::Type::Int;
    case 1: return Preferences::Type::Float;
    case 2: return Preferences::Type::String;
    default: return std::nullopt;
    }
}

// Rows that no store of ours contains: checked once at open, so that reads can trust the table.
constexpr const char* kCountBadRows =
    "SELECT count(*) FROM prefs WHERE typeof(key) <> 'text'"
    " OR type NOT IN (0, 1, 2)"
    " OR (type = 0 AND (typeof(value) <> 'integer' OR value NOT BETWEEN -2147483648 AND 2147483647))"
    " OR (type = 1 AND typeof(value) NOT IN ('real', 'null'))"
    " OR (type = 1 AND abs(value) > 3.4028234663852886e38 AND abs(value) <= 1.7976931348623157e308)"
    " OR (type = 2 AND typeof(value) <> 'text')";

std::string errorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (text.empty() || text == "not an error") text = sqlite3_errstr(rc);
    return text;
}

// Only SQLite's own verdict that the content is no database, or a damaged one, counts against
// the file. Every other error (cannot open, permission, read-only, busy, locked, out of memory,
// disk full, I/O) says nothing about what the file holds.
bool damaged(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return true;
    default: return false;
    }
}

// Errors that mean this process may not write the file or its folder.
bool cannotWrite(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return true;
    default: return false;
    }
}

// A read-only address for a file that no process can change while we read it (its folder is
// read-only), so SQLite needs no lock file beside it.
std::string immutableUri(const fs::path& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

bool busy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// Runs `step` until it is not refused for a lock, for at most `waitMs`.
template <class Step>
int retryWhileBusy(Step step, int waitMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    int rc = step();
    while (busy(rc) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        rc = step();
    }
    return rc;
}

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs one statement and hands each row to `onRow`; returns the SQLite result code.
template <class OnRow>
int query(sqlite3* db, const char* sql, OnRow onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string columnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

// Reads a stored float: NULL is NaN; every other value was written from a float.
float columnFloat(sqlite3_stmt* stmt, int col) {
    if (sqlite3_column_type(stmt, col) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(stmt, col));
}

std::string floatText(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& file, const char* suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

// Renames `file` and its companions to "<file>.corrupt-<stamp>[-n]" (+ the same companion
// suffixes), never over an existing file. Sets `aside` as soon as the main file has moved.
bool moveAside(const fs::path& file, fs::path& aside, std::string* error) {
    std::error_code ec;
    const std::string base = file.string() + ".corrupt-" + timestamp();
    fs::path target;
    for (int n = 1;; ++n) {
        target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        bool taken = fs::exists(fs::symlink_status(target, ec));
        for (const char* suffix : kCompanions)
            taken = taken || fs::exists(fs::symlink_status(withSuffix(target, suffix), ec));
        if (!taken) break;
    }
    fs::rename(file, target, ec);
    if (ec) {
        if (error) *error = "renaming it to '" + target.string() + "' failed: " + ec.message();
        return false;
    }
    aside = target;
    for (const char* suffix : kCompanions) {
        const fs::path companion = withSuffix(file, suffix);
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, withSuffix(target, suffix), ec);
        if (ec) {
            // A journal left beside a fresh file would be applied to it: do not start one there.
            if (error) *error = "moving its companion '" + companion.string() + "' failed: " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

Preferences::Preferences() {
    openMemory();
}

Preferences::Preferences(const fs::path& file, Log* log) : log_(log) {
    const std::string name = file.string();
    const std::string inMemory = "; keeping preferences in memory for this run, nothing will be saved";
    std::error_code ec;
    // A link planted at the store's name is not followed (SQLite is told so too, below).
    const fs::file_status status = fs::symlink_status(file, ec);
    if (file.empty() || (fs::exists(status) && !fs::is_regular_file(status))) {
        report("Preferences: cannot use '" + name + "' as the store file: " +
               (file.empty()                  ? "no path given"
                : fs::is_symlink(status) ? "it is a link, which is not followed"
                                              : "it is not a regular file") +
               inMemory);
        openMemory();
        return;
    }
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec && !fs::is_directory(file.parent_path())) {
            report("Preferences: cannot create the folder of the store file '" + name + "': " +
                   ec.message() + inMemory);
            openMemory();
            return;
        }
    }

    std::string why;
    OpenResult result = openFile(file, OpenMode::ReadWrite, &why);
    if (result == OpenResult::Ok) return;
    if (result == OpenResult::CannotWrite && fs::exists(fs::symlink_status(file, ec))) {
        // A store we may read but not write (a read-only file or folder): play its values.
        std::string readWhy;
        OpenResult readable = openFile(file, OpenMode::ReadOnly, &readWhy);
        if (readable != OpenResult::ReadOnly && readable != OpenResult::Unusable) {
            // Without a writable folder a journal's index cannot be made; a store with no
            // journal beside it is read as it is.
            const fs::path wal = withSuffix(file, "-wal");
            if (!fs::exists(fs::symlink_status(wal, ec)) || fs::file_size(wal, ec) == 0)
                readable = openFile(file, OpenMode::Immutable, &readWhy);
        }
        if (readable == OpenResult::ReadOnly || readable == OpenResult::Unusable) result = readable;
        if (readable == OpenResult::Unusable) why = readWhy;
    }
    if (result == OpenResult::ReadOnly) {
        readOnly_ = true;
        moveToMemory("the store file '" + name + "' can be read but not written (" + why + ")");
        return;
    }
    const bool exists = fs::exists(fs::symlink_status(file, ec));
    if (result != OpenResult::Unusable || !exists) {
        report("Preferences: cannot use the store file '" + name + "', " + why +
               (exists ? "; the file is left as it is" : "") + inMemory);
        openMemory();
        return;
    }

    // SQLite read the file and it is no usable store: keep it aside, never delete it.
    std::string moveError;
    if (!moveAside(file, movedAside_, &moveError)) {
        recovered_ = !movedAside_.empty();
        const std::string where = movedAside_.empty() ? "the file was left as it is"
                                                      : "the file itself was moved to '" + movedAside_.string() + "'";
        report("Preferences: the store file '" + name + "' is unusable, " + why +
               ", and could not be moved aside: " + moveError + "; " + where + inMemory);
        openMemory();
        return;
    }
    recovered_ = true;
    std::string freshWhy;
    if (openFile(file, OpenMode::ReadWrite, &freshWhy) == OpenResult::Ok) {
        report("Preferences: the store file '" + name + "' was unusable, " + why + "; moved it to '" +
               movedAside_.string() + "' and started a fresh, empty store");
        return;
    }
    report("Preferences: the store file '" + name + "' was unusable, " + why + "; moved it to '" +
           movedAside_.string() + "', but a fresh store could not be created there: " + freshWhy + inMemory);
    openMemory();
}

Preferences::~Preferences() {
    if (!pending_.empty() && !file_.empty()) {
        flushPending(kLastWaitMs);
        if (!pending_.empty())
            report("Preferences: " + std::to_string(pending_.size()) + " change(s) could not be written to '" +
                   file_.string() + "' before closing (" + pendingWhy_ + "); they are lost");
    }
    closeDb();
}

Preferences::OpenResult Preferences::openFile(const fs::path& file, OpenMode mode, std::string* whyOut) {
    std::string unused;
    std::string& why = whyOut ? *whyOut : unused;
    closeDb();
    const bool writable = mode == OpenMode::ReadWrite;
    const auto fail = [&](int rc, const std::string& what) {
        why = what + ": " + errorText(db_, rc);
        OpenResult result = damaged(rc)        ? OpenResult::Unusable
                            : cannotWrite(rc) && writable ? OpenResult::CannotWrite
                                                          : OpenResult::Unavailable;
        closeDb();
        return result;
    };
    int rc = SQLITE_OK;
    if (mode == OpenMode::Immutable)
        rc = sqlite3_open_v2(immutableUri(file).c_str(), &db_,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    else
        rc = sqlite3_open_v2(file.string().c_str(), &db_,
                             (writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
                                 SQLITE_OPEN_NOFOLLOW,
                             nullptr);
    if (rc != SQLITE_OK) return fail(rc, "it cannot be opened");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kOpenWaitMs);
    // Until the file is known to be ours, closing must not fold its journal into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Reads the file's schema and header; fresh: nothing in it yet.
    bool fresh = false;
    const auto readSchema = [&]() -> std::optional<OpenResult> {
        std::vector<std::string> objects;
        bool ours = false;
        int r = query(db_,
                      "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                      [&](sqlite3_stmt* s) {
                          objects.push_back(columnText(s, 0) + " '" + columnText(s, 1) + "'");
                          ours = columnText(s, 0) == "table" && columnText(s, 1) == "prefs" &&
                                 columnText(s, 2) == kCreateTable;
                      });
        if (r != SQLITE_OK) return fail(r, "its schema cannot be read");
        int applicationId = 0;
        r = query(db_, "PRAGMA application_id", [&](sqlite3_stmt* s) { applicationId = sqlite3_column_int(s, 0); });
        if (r != SQLITE_OK) return fail(r, "its header cannot be read");
        fresh = objects.empty() && (applicationId == 0 || applicationId == kApplicationId);
        if (!fresh && !(objects.size() == 1 && ours && applicationId == kApplicationId)) {
            why = "it is a database but not a preferences store: it holds " +
                  (objects.empty() ? std::string("no table and a foreign application id") : objects[0]) +
                  (objects.size() > 1 ? " and " + std::to_string(objects.size() - 1) + " more objects" : "");
            closeDb();
            return OpenResult::Unusable;
        }
        return std::nullopt;
    };

    std::vector<std::string> problems;
    rc = query(db_, "PRAGMA quick_check", [&](sqlite3_stmt* s) { problems.push_back(columnText(s, 0)); });
    if (rc != SQLITE_OK) return fail(rc, "it cannot be read");
    if (problems.size() != 1 || problems[0] != "ok") {
        why = "it is damaged: " + (problems.empty() ? std::string("no integrity result") : problems[0]);
        closeDb();
        return OpenResult::Unusable;
    }
    if (auto bad = readSchema()) return *bad;
    if (!fresh) {
        long long bad = 0;
        rc = query(db_, kCountBadRows, [&](sqlite3_stmt* s) { bad = sqlite3_column_int64(s, 0); });
        if (rc != SQLITE_OK) return fail(rc, "its table cannot be read");
        if (bad > 0) {
            why = "it holds entries of an unknown type or with an invalid value: " + std::to_string(bad);
            closeDb();
            return OpenResult::Unusable;
        }
    }

    if (!writable || sqlite3_db_readonly(db_, "main") == 1) {
        if (writable) {
            why = "the file is read-only";
            closeDb();
            return OpenResult::CannotWrite;
        }
        if (fresh) {
            // Nothing to read: an empty read-only file plays like a fresh store.
            closeDb();
            if (!openMemory()) return OpenResult::Unavailable;
        }
        file_ = file;
        return OpenResult::ReadOnly;
    }

    std::string journal;
    // Switching the journal takes the file for a moment; SQLite does not wait for that itself
    // when another process is opening the same store.
    rc = retryWhileBusy([&] { return query(db_, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { journal = columnText(s, 0); }); },
                        kOpenWaitMs);
    if (rc != SQLITE_OK) return fail(rc, "its journal mode cannot be set");
    if (journal != "wal" && log_)
        log_->warning("Preferences: '" + file.string() + "' uses journal mode '" + journal +
                      "' instead of WAL; every write still commits to the file");
    rc = exec(db_, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return fail(rc, "its sync mode cannot be set");
    if (fresh) {
        // Another process may be creating the same store right now: look again under the write
        // lock and create the table only if it is still missing. Nothing that goes wrong here
        // is the file's fault.
        rc = exec(db_, "BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) {
            const OpenResult r = fail(rc, "its table cannot be created");
            return r == OpenResult::Unusable ? r : OpenResult::Unavailable;
        }
        long long objects = -1;
        rc = query(db_, "SELECT count(*) FROM sqlite_master", [&](sqlite3_stmt* s) { objects = sqlite3_column_int64(s, 0); });
        if (rc == SQLITE_OK && objects == 0) {
            const std::string create = std::string(kCreateTable) + "; PRAGMA application_id=" +
                                       std::to_string(kApplicationId) +
                                       "; PRAGMA user_version=" + std::to_string(kSchemaVersion);
            rc = exec(db_, create.c_str());
        }
        if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
        if (rc != SQLITE_OK) {
            exec(db_, "ROLLBACK");
            const OpenResult r = fail(rc, "its table cannot be created");
            return r == OpenResult::Unusable ? r : OpenResult::Unavailable;
        }
        const bool createdHere = objects == 0;
        if (auto bad = readSchema()) return *bad;
        fresh = createdHere;
    }
    if (!prepareStatements(&why)) {
        closeDb();
        return OpenResult::Unavailable;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db_, kWriteWaitMs);
    file_ = file;
    if (fresh && log_) log_->info("Preferences: created a new store at '" + file.string() + "'");
    return OpenResult::Ok;
}

bool Preferences::openMemory() {
    closeDb();
    std::string why;
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        exec(db_, kCreateTable) == SQLITE_OK && prepareStatements(&why))
        return true;
    report("Preferences: cannot create an in-memory store: " + errorText(db_, SQLITE_NOMEM) +
           "; preferences are neither kept nor saved");
    closeDb();
    return false;
}

bool Preferences::prepareStatements(std::string* why) {
    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&select_, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&upsert_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
                   " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&selectAll_, "SELECT key, type, value FROM prefs ORDER BY key"},
    };
    for (const auto& s : statements) {
        const int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
        if (rc != SQLITE_OK) {
            if (why) *why = "cannot prepare its statements: " + errorText(db_, rc);
            return false;
        }
    }
    return true;
}

void Preferences::closeDb() {
    for (sqlite3_stmt** stmt : {&select_, &upsert_, &selectAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    file_.clear();
}

// A good store that cannot be written: carry on in memory with a copy of what the file holds, so
// its values are played and every read still sees every write.
void Preferences::moveToMemory(const std::string& why) {
    const std::string name = file_.string();
    sqlite3* memory = nullptr;
    bool copied = false;
    if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(memory, "main", db_, "main")) {
            copied = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
        }
    }
    closeDb();
    db_ = memory;
    std::string prepareWhy;
    if (!db_ || (!copied && exec(db_, kCreateTable) != SQLITE_OK) || !prepareStatements(&prepareWhy)) {
        closeDb();
        openMemory();
        copied = false;
    }
    report("Preferences: " + why + "; " +
           (copied ? "its values are played, but nothing will be saved this run: changes stay in memory"
                   : "its values could not be read, so play starts from empty values and nothing will be saved") +
           " ('" + name + "' is left as it is)");
}

int Preferences::upsert(const std::string& key, const Row& row) const {
    if (!upsert_) return SQLITE_MISUSE;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, typeCode(row.type));
    switch (row.type) {
    case Type::Int: sqlite3_bind_int(upsert_, 3, row.i); break;
    case Type::Float:
        if (std::isnan(row.f)) sqlite3_bind_null(upsert_, 3);
        else sqlite3_bind_double(upsert_, 3, static_cast<double>(row.f));
        break;
    case Type::String:
        sqlite3_bind_text(upsert_, 3, row.s.data(), static_cast<int>(row.s.size()), SQLITE_STATIC);
        break;
    }
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void Preferences::put(const std::string& key, Row row) {
    if (inFileTransaction_) {
        const int rc = upsert(key, row);
        if (rc == SQLITE_OK) {
            pending_.erase(key);
        } else {
            transactionFailed_ = true;
            pendingWhy_ = errorText(db_, rc);
            pending_[key] = row;  // so reads inside the update still see it
        }
        transactionWrites_.emplace_back(key, std::move(row));
        return;
    }
    if (!pending_.empty() || transactionDepth_ > 0) {
        // Behind writes that wait: this one waits with them, so the file sees them in order.
        pending_[key] = std::move(row);
        if (transactionDepth_ == 0) flushPending(0);
        return;
    }
    const int rc = upsert(key, row);
    if (rc == SQLITE_OK) return;
    if (file_.empty()) {
        report("Preferences: cannot store key '" + key + "' even in memory: " + errorText(db_, rc));
        return;
    }
    pending_[key] = std::move(row);
    pendingWhy_ = errorText(db_, rc);
    lastRetryMs_ = nowMs();
    report("Preferences: cannot write key '" + key + "' to '" + file_.string() + "' now (" + pendingWhy_ +
           "); the change is kept and written as soon as the file takes it, with every later one");
}

bool Preferences::flushPending(int waitMs) const {
    if (pending_.empty()) return true;
    if (!db_ || file_.empty()) return false;
    lastRetryMs_ = nowMs();
    sqlite3_busy_timeout(db_, waitMs);
    int rc = exec(db_, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        for (const auto& [key, row] : pending_) {
            rc = upsert(key, row);
            if (rc != SQLITE_OK) break;
        }
        if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
        if (rc != SQLITE_OK) exec(db_, "ROLLBACK");
    }
    sqlite3_busy_timeout(db_, kWriteWaitMs);
    if (rc != SQLITE_OK) {
        pendingWhy_ = errorText(db_, rc);
        return false;
    }
    if (log_)
        log_->info("Preferences: wrote the " + std::to_string(pending_.size()) + " waiting change(s) to '" +
                   file_.string() + "'");
    pending_.clear();
    pendingWhy_.clear();
    return true;
}

void Preferences::retryPendingIfDue() const {
    if (pending_.empty() || transactionDepth_ > 0) return;
    if (nowMs() - lastRetryMs_ < kRetryEveryMs) return;
    flushPending(0);
}

void Preferences::beginTransaction() {
    if (transactionDepth_++ > 0) return;
    transactionWrites_.clear();
    transactionFailed_ = false;
    inFileTransaction_ = false;
    if (!db_) return;
    // The lock is waited for as a single write would wait for it.
    const int rc = exec(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        // The steps run against what this store sees; their writes wait with the others.
        if (!file_.empty() && pending_.empty())
            report("Preferences: cannot lock '" + file_.string() + "' for an update now (" + errorText(db_, rc) +
                   "); its changes are kept and written as soon as the file takes them");
        if (!file_.empty()) {
            pendingWhy_ = errorText(db_, rc);
            lastRetryMs_ = nowMs();
        }
        return;
    }
    inFileTransaction_ = true;
    // What already waits goes first, in the same commit.
    for (const auto& [key, row] : pending_) {
        transactionWrites_.emplace_back(key, row);
        if (const int wrote = upsert(key, row); wrote != SQLITE_OK) {
            transactionFailed_ = true;
            pendingWhy_ = errorText(db_, wrote);
            return;
        }
    }
    pending_.clear();
}

void Preferences::endTransaction() {
    if (--transactionDepth_ > 0) return;
    if (!inFileTransaction_) {
        flushPending(0);
        return;
    }
    inFileTransaction_ = false;
    const bool hadWaiting = !pendingWhy_.empty();
    const int rc = transactionFailed_ ? SQLITE_ERROR : exec(db_, "COMMIT");
    if (rc == SQLITE_OK) {
        if (hadWaiting && log_) log_->info("Preferences: wrote the waiting change(s) to '" + file_.string() + "'");
        pendingWhy_.clear();
        transactionWrites_.clear();
        return;
    }
    // Not everything reached the file: undo the part that did and keep all of it waiting, so the
    // update still lands in one piece, later.
    const std::string why = transactionFailed_ ? pendingWhy_ : errorText(db_, rc);
    exec(db_, "ROLLBACK");
    pending_.clear();
    for (auto& [key, row] : transactionWrites_) pending_[key] = std::move(row);
    transactionWrites_.clear();
    pendingWhy_ = why;
    lastRetryMs_ = nowMs();
    report("Preferences: an update could not be committed to '" + file_.string() + "' now (" + why +
           "); its changes are kept and written as soon as the file takes them");
}

bool Preferences::read(const std::string& key, Row& row) const {
    retryPendingIfDue();
    if (auto it = pending_.find(key); it != pending_.end()) {
        row = it->second;
        return true;
    }
    if (!select_) return false;
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    bool found = false;
    if (sqlite3_step(select_) == SQLITE_ROW) {
        if (auto type = typeFromCode(sqlite3_column_int64(select_, 0))) {
            found = true;
            row.type = *type;
            switch (*type) {
            case Type::Int: row.i = sqlite3_column_int(select_, 1); break;
            case Type::Float: row.f = columnFloat(select_, 1); break;
            case Type::String: row.s = columnText(select_, 1); break;
            }
        }
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return found;
}

void Preferences::report(const std::string& message) const {
    if (log_) log_->error(message);
    std::fprintf(stderr, "%s\n", message.c_str());
}

bool Preferences::hasKey(const std::string& key) const {
    Row row;
    return read(key, row);
}

std::optional<Preferences::Type> Preferences::typeOf(const std::string& key) const {
    Row row;
    if (!read(key, row)) return std::nullopt;
    return row.type;
}

int Preferences::getInt(const std::string& key, int def) const {
    Row row;
    return read(key, row) && row.type == Type::Int ? row.i : def;
}

float Preferences::getFloat(const std::string& key, float def) const {
    Row row;
    return read(key, row) && row.type == Type::Float ? row.f : def;
}

std::string Preferences::getString(const std::string& key, const std::string& def) const {
    Row row;
    return read(key, row) && row.type == Type::String ? std::move(row.s) : def;
}

void Preferences::setInt(const std::string& key, int value) {
    Row row;
    row.type = Type::Int;
    row.i = value;
    put(key, std::move(row));
}

void Preferences::setFloat(const std::string& key, float value) {
    Row row;
    row.type = Type::Float;
    row.f = value;
    put(key, std::move(row));
}

void Preferences::setString(const std::string& key, const std::string& value) {
    Row row;
    row.type = Type::String;
    row.s = value;
    put(key, std::move(row));
}

void Preferences::save() {
    if (!db_ || file_.empty()) return;
    if (transactionDepth_ == 0 && !flushPending(kSaveWaitMs) && log_)
        log_->warning("Preferences: " + std::to_string(pending_.size()) + " change(s) still wait for '" +
                      file_.string() + "' (" + pendingWhy_ + ")");
    // Copies the journal into the main file and syncs both to the disk. Busy means another
    // connection is checkpointing right now, which does the same work.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && log_)
        log_->warning("Preferences: checkpoint of '" + file_.string() + "' failed: " + errorText(db_, rc));
}

std::vector<Preferences::Entry> Preferences::all() const {
    retryPendingIfDue();
    // std::string orders by unsigned bytes, as the table's key order does.
    std::map<std::string, Entry> merged;
    while (selectAll_ && sqlite3_step(selectAll_) == SQLITE_ROW) {
        auto type = typeFromCode(sqlite3_column_int64(selectAll_, 1));
        if (!type) continue;
        Entry entry{columnText(selectAll_, 0), *type, {}};
        switch (*type) {
        case Type::Int: entry.text = std::to_string(sqlite3_column_int(selectAll_, 2)); break;
        case Type::Float: entry.text = floatText(columnFloat(selectAll_, 2)); break;
        case Type::String: entry.text = columnText(selectAll_, 2); break;
        }
        std::string key = entry.key;
        merged.insert_or_assign(std::move(key), std::move(entry));
    }
    if (selectAll_) sqlite3_reset(selectAll_);
    for (const auto& [key, row] : pending_) {
        std::string text = row.type == Type::Int     ? std::to_string(row.i)
                           : row.type == Type::Float ? floatText(row.f)
                                                     : row.s;
        merged.insert_or_assign(key, Entry{key, row.type, std::move(text)});
    }
    std::vector<Entry> out;
    out.reserve(merged.size());
    for (auto& [key, entry] : merged) out.push_back(std::move(entry));
    return out;
}

}  // namespace engine
