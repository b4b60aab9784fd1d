/*
 * Stores typed key-value preferences in memory, backed by an SQLite table. The first access opens
 * the database through ready() and loads every row; from then on getters read the map, and setters
 * change the map and mark the key as pending. Flush writes the pending keys in one transaction. If
 * the database cannot be opened, the values live in memory only and Flush reports failure once
 * there are changes. Close flushes and drops the state, so the next access opens again.
 */
#include "engine/Preferences.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <set>
#include <variant>

#include "engine/DataDirectory.h"
#include "engine/Log.h"
#include "engine/SetAside.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
// These numbers are saved in the type column, so changing one would make existing rows load as
// another type.
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

// Finalizes the statement on every way out of a scope, early returns included. A failed prepare
// leaves stmt null, which sqlite3_finalize accepts.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

struct Store {
    sqlite3* db = nullptr;
    // Prepared once per open: a flush runs one statement per changed key.
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::string journalMode;
    bool opened = false;  // an open was attempted for the current directory
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    // Keys changed since the last flush; the value to write is the one in `values` (a key no
    // longer there is deleted).
    std::set<std::string, std::less<>> pending;
    // Runs inside the transaction, after the rows are written and before COMMIT. It stays set when
    // the store is closed.
    std::function<void()> beforeCommit;
};
Store& store() {
    static Store s;
    return s;
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string lastError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "无法打开"; }

// Opens the database and reads every row; false when the file is not a readable database.
bool openAndRead(Store& s, std::string& error, int& code) {
    code = SQLITE_OK;
    // Takes the message and code while the connection still exists. The handle stays open, so the
    // caller must run closeDb after a failure.
    const auto fail = [&] {
        error = lastError(s.db);
        code = s.db ? sqlite3_errcode(s.db) : SQLITE_CANTOPEN;
        return false;
    };
    if (sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK)
        return fail();
    // A statement waits up to 2000 ms for another connection's lock before it fails as busy.
    sqlite3_busy_timeout(s.db, 2000);
    // Write-ahead log with a sync at every commit: a commit appends the changed pages to the log
    // and syncs it once, and is then on the disk (a rollback journal syncs two or three times and may
    // still roll the last commit back after a power cut, when the journal's removal never reached the
    // disk). A process killed before the commit leaves frames without a commit mark, which the next
    // open ignores.
    {
        Statement mode(s.db, "PRAGMA journal_mode=WAL");
        if (!mode.stmt || sqlite3_step(mode.stmt) != SQLITE_ROW) return fail();
        const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(mode.stmt, 0));
        s.journalMode = m ? m : "";
    }
    if (!exec(s.db, "PRAGMA synchronous=FULL") ||
        !exec(s.db,
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
        return fail();
    if (s.journalMode != "wal")
        Log::Warning("偏好设置数据库不能使用预写日志, 改用 " + s.journalMode + " (" + s.path + ")");
    Statement q(s.db, "SELECT key, type, value FROM prefs");
    if (!q.stmt) return fail();
    // Rows collect here and move into s.values only after the whole read and both prepares
    // succeed, so a failure leaves no partial set.
    std::map<std::string, Value, std::less<>> loaded;
    int rc;
    while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
        if (!k) continue;
        const int type = sqlite3_column_int(q.stmt, 1);
        if (type == kInt)
            loaded[k] = static_cast<int>(sqlite3_column_int64(q.stmt, 2));
        else if (type == kFloat)
            loaded[k] = static_cast<float>(sqlite3_column_double(q.stmt, 2));
        else {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 2));
            // The byte count keeps text with embedded nulls whole. It is asked for after the text
            // because fetching the text may convert the value.
            const int n = sqlite3_column_bytes(q.stmt, 2);
            loaded[k] = t ? std::string(t, static_cast<size_t>(n)) : std::string();
        }
    }
    // The loop also ends on an error, and only SQLITE_DONE shows that the last row was reached.
    if (rc != SQLITE_DONE) return fail();
    if (sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           &s.upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &s.remove, nullptr) != SQLITE_OK)
        return fail();
    s.values = std::move(loaded);
    return true;
}

// Works on a partly opened store, since finalizing null does nothing. The pointers are cleared so
// that a second call is harmless.
void closeDb(Store& s) {
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.remove);
    s.upsert = s.remove = nullptr;
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
}

// Keeps an unreadable file under a new name so nothing of it is lost.
std::string moveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string aside = path + ".corrupt";
    // Tries .corrupt, then .corrupt2, .corrupt3 and so on, so an earlier copy is not overwritten.
    for (int n = 2; fs::exists(aside); ++n) aside = path + ".corrupt" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return {};
    // The side files move too: the -wal may hold commits not yet in the main file, and under the
    // old name it would lie beside the new database.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
    return aside;
}

Store& ready() {
    Store& s = store();
    if (s.opened) return s;
    // Set before the attempt so that a failure is not retried and logged at every access. With db
    // left null, the store works from memory until it is closed.
    s.opened = true;
    const auto path = DataDirectory::PathOf(Preferences::kFileName);
    if (!path) return s;
    s.path = *path;
    std::string error;
    int code = SQLITE_OK;
    if (openAndRead(s, error, code)) return s;
    closeDb(s);
    s.values.clear();
    // Only a file that is not a database (or is damaged) is moved aside; a locked or unreadable
    // file is left alone.
    const bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    const std::string aside = damaged ? moveAside(s.path) : std::string();
    if (aside.empty()) {
        Log::Error("偏好设置数据库无法读取: " + s.path + " (" + error + "), 本次运行只保存在内存中");
        return s;
    }
    Log::Error("偏好设置数据库无法读取: " + s.path + " (" + error + "), 已另存为 " + aside + " 并新建");
    SetAside::Note(aside);
    // The old file has been moved away, so this second attempt creates an empty database at the
    // same path.
    if (!openAndRead(s, error, code)) {
        closeDb(s);
        Log::Error("偏好设置数据库无法新建: " + s.path + " (" + error + ")");
    }
    return s;
}

// Changes memory only; the disk is reached in Flush. Setting one key five times leaves one pending
// entry, and the last value is written.
void put(std::string_view key, Value v) {
    Store& s = ready();
    auto it = s.values.find(key);
    if (it == s.values.end())
        s.values.emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
    if (s.pending.find(key) == s.pending.end()) s.pending.emplace(key);
}

// Fills parameters 2 and 3 of the upsert; Flush has already bound the key to parameter 1.
bool bindValue(sqlite3_stmt* st, const Value& v) {
    if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(st, 2, kInt);
        return sqlite3_bind_int64(st, 3, *i) == SQLITE_OK;
    }
    if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(st, 2, kFloat);
        return sqlite3_bind_double(st, 3, *f) == SQLITE_OK;
    }
    const auto& str = std::get<std::string>(v);
    sqlite3_bind_int(st, 2, kString);
    // The value stays in `values`, untouched, until the statement is reset.
    return sqlite3_bind_text(st, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC) == SQLITE_OK;
}

}  // namespace

void Preferences::SetInt(std::string_view key, int value) { put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

int Preferences::GetInt(std::string_view key, int defaultValue) {
    Store& s = ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    // A value stored under another type gives the default and is not converted: after SetFloat
    // with 3, GetInt returns defaultValue.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    Store& s = ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    Store& s = ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}
// Avoids a copy by pointing into the map. The pointer ends when the key is deleted or the store
// closes, and a later SetString changes the text behind it. A missing key or another type gives
// null.
const std::string* Preferences::FindString(std::string_view key) {
    Store& s = ready();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<std::string>(&it->second);
}
std::string Preferences::JournalMode() {
    Store& s = ready();
    return s.db ? s.journalMode : std::string();
}
bool Preferences::HasKey(std::string_view key) {
    Store& s = ready();
    return s.values.find(key) != s.values.end();
}
void Preferences::DeleteKey(std::string_view key) {
    Store& s = ready();
    auto it = s.values.find(key);
    if (it != s.values.end()) s.values.erase(it);
    // Marked even when the key is not in memory; deleting a row that does not exist still
    // succeeds.
    if (s.pending.find(key) == s.pending.end()) s.pending.emplace(key);
}

int Preferences::PendingChanges() { return static_cast<int>(ready().pending.size()); }

bool Preferences::Flush() {
    Store& s = ready();
    if (s.pending.empty()) return true;
    if (!s.db) {
        Log::Error("偏好设置未能写入: 数据库没有打开 (" + s.path + ")");
        return false;
    }
    // IMMEDIATE takes the write lock now, so a database locked by another writer fails here and
    // not partway through the keys.
    bool ok = exec(s.db, "BEGIN IMMEDIATE");
    for (auto it = s.pending.begin(); ok && it != s.pending.end(); ++it) {
        const auto value = s.values.find(*it);
        // A key set and then deleted before a flush has no value left, so only a DELETE runs for
        // it.
        sqlite3_stmt* st = value != s.values.end() ? s.upsert : s.remove;
        ok = sqlite3_bind_text(st, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC) == SQLITE_OK;
        if (ok && value != s.values.end()) ok = bindValue(st, value->second);
        ok = ok && sqlite3_step(st) == SQLITE_DONE;
        // The statement is reused for the next key and must be reset before it can be bound again.
        // Clearing also drops its pointers into the pending and values strings.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    if (ok && s.beforeCommit) s.beforeCommit();
    if (ok) ok = exec(s.db, "COMMIT");
    if (!ok) {
        // The message is read before ROLLBACK, which would replace it. The pending keys stay, so
        // the next Flush tries them all again.
        Log::Error("偏好设置未能写入: " + s.path + " (" + lastError(s.db) + ")");
        exec(s.db, "ROLLBACK");
        return false;
    }
    s.pending.clear();
    return true;
}

void Preferences::Close() {
    Store& s = store();
    // Flush would open the database through ready(), so a store that was never used is left
    // unopened.
    if (s.opened) Flush();
    CloseWithoutFlush();
}

// Discards unsaved changes along with the loaded values. Clearing opened makes the next access ask
// DataDirectory for the path again.
void Preferences::CloseWithoutFlush() {
    Store& s = store();
    closeDb(s);
    s.opened = false;
    s.values.clear();
    s.pending.clear();
    s.path.clear();
}

void Preferences::SetBeforeCommitHook(std::function<void()> hook) { store().beforeCommit = std::move(hook); }

}  // namespace engine
