#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Persistent key-value preferences kept in an SQLite database in the data directory.
// Sets and deletes are visible at once; Flush writes every change since the last flush in one
// transaction, so a crash leaves either all of them or none. Getting a key that holds another
// type yields the default. A database that cannot be read is moved aside (logged) and a fresh
// one started, so the old file is never overwritten.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.sqlite3";

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // The stored text of a string key, read in place; valid until the store next changes. Null
    // when the key is missing or holds another type.
    static const std::string* FindString(std::string_view key);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Commits the pending changes; false (logged) when the database could not be written, in
    // which case the changes stay pending for the next flush.
    static bool Flush();
    // Number of changes not yet flushed.
    static int PendingChanges();

    // The database's journal mode as SQLite names it ("wal"); empty when no database is open.
    static std::string JournalMode();

    // Flushes and closes the database; the next call opens it again (from the current directory).
    static void Close();
    // Drops unflushed changes and closes, as if the process had ended (tests).
    static void CloseWithoutFlush();

    // Fault injection for tests: runs inside Flush after the rows are written, before the commit.
    static void SetBeforeCommitHook(std::function<void()> hook);
};

}  // namespace engine
