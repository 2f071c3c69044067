#include "engine/storage/Preferences.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>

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
// How long a statement waits for a lock another process holds before giving up.
constexpr int kBusyTimeoutMs = 1000;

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
    if (text.empty()) text = sqlite3_errstr(rc);
    return text;
}

// Errors that say nothing against the file itself (it is busy, or its folder or disk cannot take
// a write, or memory ran out): such a file is never moved aside.
bool notTheFilesFault(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_READONLY:
    case SQLITE_FULL: return true;
    default: return false;
    }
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

struct Preferences::Row {
    Type type = Type::Int;
    int i = 0;
    float f = 0.0f;
    std::string s;
};

Preferences::Preferences() {
    openMemory();
}

Preferences::Preferences(const fs::path& file, Log* log) : log_(log) {
    const std::string name = file.string();
    const std::string inMemory = "; keeping preferences in memory for this run, nothing will be saved";
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (file.empty() || (fs::exists(status) && !fs::is_regular_file(status))) {
        report("Preferences: cannot use '" + name + "' as the store file: " +
               (file.empty() ? "no path given" : "it is not a regular file") + inMemory);
        openMemory();
        return;
    }
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            report("Preferences: cannot create the folder of the store file '" + name + "': " +
                   ec.message() + inMemory);
            openMemory();
            return;
        }
    }

    std::string why;
    OpenResult result = openFile(file, &why);
    if (result == OpenResult::Ok) return;
    if (result == OpenResult::ReadOnly) {
        moveToMemory("the store file '" + name + "' is read-only");
        return;
    }
    if (result == OpenResult::Unavailable || !fs::exists(fs::symlink_status(file, ec))) {
        report("Preferences: cannot use the store file '" + name + "', " + why + inMemory);
        openMemory();
        return;
    }

    // The file is there but is no usable store: keep it aside, never delete it.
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
    if (openFile(file, &freshWhy) == OpenResult::Ok) {
        report("Preferences: the store file '" + name + "' was unusable, " + why + "; moved it to '" +
               movedAside_.string() + "' and started a fresh, empty store");
        return;
    }
    report("Preferences: the store file '" + name + "' was unusable, " + why + "; moved it to '" +
           movedAside_.string() + "', but a fresh store could not be created there: " + freshWhy + inMemory);
    openMemory();
}

Preferences::~Preferences() {
    closeDb();
}

Preferences::OpenResult Preferences::openFile(const fs::path& file, std::string* why) {
    closeDb();
    const auto fail = [&](int rc, const std::string& what) {
        if (why) *why = what + ": " + errorText(db_, rc);
        OpenResult result = notTheFilesFault(rc) ? OpenResult::Unavailable : OpenResult::Unusable;
        closeDb();
        return result;
    };
    int rc = sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "it cannot be opened");
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file is known to be ours, closing must not fold its journal into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::vector<std::string> problems;
    rc = query(db_, "PRAGMA quick_check", [&](sqlite3_stmt* s) { problems.push_back(columnText(s, 0)); });
    if (rc != SQLITE_OK) return fail(rc, "it cannot be read");
    if (problems.size() != 1 || problems[0] != "ok") {
        if (why) *why = "it is damaged: " + (problems.empty() ? std::string("no integrity result") : problems[0]);
        closeDb();
        return OpenResult::Unusable;
    }

    std::vector<std::string> objects;
    bool ours = false;
    rc = query(db_,
               "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
               [&](sqlite3_stmt* s) {
                   objects.push_back(columnText(s, 0) + " '" + columnText(s, 1) + "'");
                   ours = columnText(s, 0) == "table" && columnText(s, 1) == "prefs" &&
                          columnText(s, 2) == kCreateTable;
               });
    if (rc != SQLITE_OK) return fail(rc, "its schema cannot be read");
    int applicationId = 0;
    rc = query(db_, "PRAGMA application_id", [&](sqlite3_stmt* s) { applicationId = sqlite3_column_int(s, 0); });
    if (rc != SQLITE_OK) return fail(rc, "its header cannot be read");
    const bool fresh = objects.empty() && (applicationId == 0 || applicationId == kApplicationId);
    if (!fresh && !(objects.size() == 1 && ours && applicationId == kApplicationId)) {
        if (why) *why = "it is a database but not a preferences store: it holds " +
              (objects.empty() ? std::string("no table and a foreign application id") : objects[0]) +
              (objects.size() > 1 ? " and " + std::to_string(objects.size() - 1) + " more objects" : "");
        closeDb();
        return OpenResult::Unusable;
    }
    if (!fresh) {
        long long bad = 0;
        rc = query(db_, kCountBadRows, [&](sqlite3_stmt* s) { bad = sqlite3_column_int64(s, 0); });
        if (rc != SQLITE_OK) return fail(rc, "its table cannot be read");
        if (bad > 0) {
            if (why) *why = "it holds entries of an unknown type or with an invalid value: " + std::to_string(bad);
            closeDb();
            return OpenResult::Unusable;
        }
    }

    if (sqlite3_db_readonly(db_, "main") == 1) {
        file_ = file;
        return OpenResult::ReadOnly;
    }

    std::string journal;
    rc = query(db_, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { journal = columnText(s, 0); });
    if (rc != SQLITE_OK) return fail(rc, "its journal mode cannot be set");
    if (journal != "wal" && log_)
        log_->warning("Preferences: '" + file.string() + "' uses journal mode '" + journal +
                      "' instead of WAL; every write still commits to the file");
    rc = exec(db_, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return fail(rc, "its sync mode cannot be set");
    if (fresh) {
        const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                                   "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                                   "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT";
        rc = exec(db_, create.c_str());
        if (rc != SQLITE_OK) return fail(rc, "its table cannot be created");
    }
    if (!prepareStatements(why)) {
        closeDb();
        return OpenResult::Unusable;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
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

// After a write to the file failed: carry on in memory with a copy of what the file holds, so
// that every read still sees every write.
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
    report("Preferences: " + why + "; keeping preferences in memory from now on (" +
           (copied ? "starting from what the file held" : "the file's values could not be copied") +
           "): later changes are not saved to '" + name + "'");
}

template <class Bind>
void Preferences::write(const std::string& key, Type type, Bind bindValue) {
    for (int attempt = 0; attempt < 2 && upsert_; ++attempt) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, typeCode(type));
        bindValue(upsert_);
        const int rc = sqlite3_step(upsert_);
        const std::string error = rc == SQLITE_DONE ? std::string() : errorText(db_, rc);
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        if (rc == SQLITE_DONE) return;
        if (file_.empty()) {
            report("Preferences: cannot store key '" + key + "' even in memory: " + error);
            return;
        }
        moveToMemory("cannot write key '" + key + "' to '" + file_.string() + "': " + error);
    }
}

bool Preferences::read(const std::string& key, Row& row) const {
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
    write(key, Type::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void Preferences::setFloat(const std::string& key, float value) {
    write(key, Type::Float, [value](sqlite3_stmt* s) {
        if (std::isnan(value)) sqlite3_bind_null(s, 3);
        else sqlite3_bind_double(s, 3, static_cast<double>(value));
    });
}

void Preferences::setString(const std::string& key, const std::string& value) {
    write(key, Type::String, [&value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

void Preferences::save() {
    if (!db_ || file_.empty()) return;
    // Copies the journal into the main file and syncs both to the disk. Busy means another
    // connection is checkpointing right now, which does the same work.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && log_)
        log_->warning("Preferences: checkpoint of '" + file_.string() + "' failed: " + errorText(db_, rc));
}

std::vector<Preferences::Entry> Preferences::all() const {
    std::vector<Entry> out;
    if (!selectAll_) return out;
    while (sqlite3_step(selectAll_) == SQLITE_ROW) {
        auto type = typeFromCode(sqlite3_column_int64(selectAll_, 1));
        if (!type) continue;
        Entry entry{columnText(selectAll_, 0), *type, {}};
        switch (*type) {
        case Type::Int: entry.text = std::to_string(sqlite3_column_int(selectAll_, 2)); break;
        case Type::Float: entry.text = floatText(columnFloat(selectAll_, 2)); break;
        case Type::String: entry.text = columnText(selectAll_, 2); break;
        }
        out.push_back(std::move(entry));
    }
    sqlite3_reset(selectAll_);
    return out;
}

}  // namespace engine
