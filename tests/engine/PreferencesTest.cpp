/*
 * Runs the static Preferences store through writes, flushes, restarts and damage, reading back
 * what the disk really holds. A test sets values in memory, flushes them, then drops the open
 * store with Restart, Close or CloseWithoutFlush, so the next getter has to open the database
 * again. The crash tests fork a child that writes to the same files and dies, after which the
 * parent reads them. The closing tests cover the data directory the store lives in and the atomic
 * file write.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>

#include "engine/DataFixture.h"

using namespace engine;

namespace {

class PreferencesTest : public DataDirTest {};

TEST_F(PreferencesTest, ValuesOfEachTypeSurviveFlushAndRestart) {
    Preferences::SetInt("整数", -42);
    Preferences::SetFloat("f", 0.1f);
    Preferences::SetString("s", "县城\n\"引号\"");
    Preferences::SetString("empty", "");
    // Four different keys were set, so four changes wait; a successful flush brings the count back
    // to zero.
    EXPECT_EQ(Preferences::PendingChanges(), 4);
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::PendingChanges(), 0);
    Restart();
    EXPECT_EQ(Preferences::GetInt("整数"), -42);
    // The comparison is exact, so a store that rounded 0.1f on its way through the database would
    // fail here.
    EXPECT_EQ(Preferences::GetFloat("f"), 0.1f);
    EXPECT_EQ(Preferences::GetString("s"), "县城\n\"引号\"");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    // A stored empty string wins over the default "x": only a missing key or another type falls
    // back to the default.
    EXPECT_EQ(Preferences::GetString("empty", "x"), "");
}

TEST_F(PreferencesTest, MissingOrOtherTypeYieldsTheDefault) {
    Preferences::SetString("s", "12");
    Preferences::SetInt("i", 5);
    struct Case {
        const char* key;
        int i;
        float f;
        // Expected results per key. Nothing is converted between types: "s" holds the text "12",
        // yet GetInt gives the default 7, and "i" holds 5, yet GetFloat gives 1.5 rather than 5.
        const char* s;
    } cases[] = {{"absent", 7, 1.5f, "d"}, {"s", 7, 1.5f, "12"}, {"i", 5, 1.5f, "d"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Preferences::GetInt(c.key, 7), c.i);
        EXPECT_EQ(Preferences::GetFloat(c.key, 1.5f), c.f);
        EXPECT_EQ(Preferences::GetString(c.key, "d"), c.s);
    }
}

TEST_F(PreferencesTest, UnflushedChangesAreLostAndDeletesAreFlushedToo) {
    Preferences::SetInt("kept", 1);
    Preferences::SetInt("gone", 2);
    ASSERT_TRUE(Preferences::Flush());
    // The deletion shows at once in memory, before any flush; the final check, made after the
    // store was dropped, shows that it also reached the disk.
    Preferences::DeleteKey("gone");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    ASSERT_TRUE(Preferences::Flush());
    // This 3 is never flushed. CloseWithoutFlush drops it, and the next getter reads the flushed
    // 1.
    Preferences::SetInt("kept", 3);
    Preferences::CloseWithoutFlush();
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, KeysAndValuesAreDataNotSql) {
    // The quote would end a string literal if the text were pasted into a statement. Reading
    // "other" back afterwards shows that the table still stands.
    const std::string nasty = "x'); DROP TABLE prefs; --";
    Preferences::SetString(nasty, nasty);
    Preferences::SetInt("other", 9);
    ASSERT_TRUE(Preferences::Flush());
    Restart();
    EXPECT_EQ(Preferences::GetString(nasty), nasty);
    EXPECT_EQ(Preferences::GetInt("other"), 9);
}

TEST_F(PreferencesTest, ACorruptFileIsMovedAsideAndAFreshStoreStarted) {
    // The store has to be closed before its file is overwritten, so that the next access opens the
    // garbage afresh.
    Preferences::CloseWithoutFlush();
    const std::string garbage(3000, 'z');
    // The temporary stream is destroyed at the end of this statement, which writes out its buffer
    // before the store opens the file.
    std::ofstream(file(Preferences::kFileName)) << garbage;
    // This first access opens the store, so it is the one that meets the garbage, moves it aside
    // and logs the message.
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Log::CountContaining("偏好设置数据库无法读取"), 1);
    std::ifstream aside(file(std::string(Preferences::kFileName) + ".corrupt"));
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, garbage);
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Flush());
    Restart();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

// A process that dies inside a flush, after writing its rows and before the commit, leaves the
// previous values in place.
TEST_F(PreferencesTest, AWriterKilledBeforeCommitLeavesThePreviousValue) {
    // The second pass starts from the 4 that the first one stored and sets the values back to 1
    // and "good" before its own fork.
    for (bool hardKill : {false, true}) {
        SCOPED_TRACE(hardKill ? "SIGKILL" : "_exit");
        Preferences::SetInt("round", 1);
        Preferences::SetString("slot", "good");
        ASSERT_TRUE(Preferences::Flush());
        // An SQLite connection must not be carried across a fork, so the parent closes its own and
        // each process opens another.
        Preferences::Close();

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences::SetInt("round", 2);
            // Larger than the page cache, so the database file itself is written before the commit.
            Preferences::SetString("slot", std::string(6000000, 'x'));
            // The hook ends the process inside Flush. Both ways out skip destructors and any
            // orderly closing of the database.
            Preferences::SetBeforeCommitHook([hardKill] {
                if (hardKill) ::kill(::getpid(), SIGKILL);
                ::_exit(3);
            });
            Preferences::Flush();
            ::_exit(0);  // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The status shows that the hook was reached: a signal for the hard kill, code 3 for the
        // other way. Code 0 would mean that the flush had returned.
        if (hardKill)
            EXPECT_TRUE(WIFSIGNALED(status));
        else
            EXPECT_EQ(WEXITSTATUS(status), 3);

        EXPECT_EQ(Preferences::GetInt("round"), 1);
        EXPECT_EQ(Preferences::GetString("slot"), "good");
        EXPECT_EQ(Log::CountContaining("偏好设置数据库无法读取"), 0);
        // The store must also stay writable after the crash: 4 is flushed and read back after a
        // restart.
        Preferences::SetInt("round", 4);
        EXPECT_TRUE(Preferences::Flush());
        Restart();
        EXPECT_EQ(Preferences::GetInt("round"), 4);
        Preferences::Close();
    }
}

// A store written before the write-ahead log (rollback journal) keeps its values and is switched.
TEST_F(PreferencesTest, AStoreWithARollbackJournalOpensWithItsValues) {
    Preferences::CloseWithoutFlush();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file(Preferences::kFileName).c_str(), &db), SQLITE_OK);
    // Writes the table by hand. The second column tells the type: rows with 2 are read below as
    // strings, the row with 0 as an integer.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=DELETE;"
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                           "INSERT INTO prefs VALUES ('0', 2, '{\"es3存档索引\":1}'), ('data1.es3', 2, '{}'),"
                           " ('n', 0, 5);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(Preferences::GetString("0"), "{\"es3存档索引\":1}");
    EXPECT_EQ(Preferences::GetString("data1.es3"), "{}");
    EXPECT_EQ(Preferences::GetInt("n"), 5);
    EXPECT_EQ(Preferences::JournalMode(), "wal");
    Preferences::SetInt("n", 6);
    ASSERT_TRUE(Preferences::Flush());
    Restart();
    EXPECT_EQ(Preferences::GetInt("n"), 6);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// A power cut while the log is being appended leaves its last frames torn: wherever the log
// breaks off, the store opens with the previous values or, when the whole commit is there, the new
// ones, never a mix and never a damaged store.
TEST_F(PreferencesTest, ALogCutOffAnywhereShowsTheOldOrTheNewValues) {
    Preferences::SetString("slot", std::string(50000, 'a'));
    Preferences::SetInt("round", 1);
    ASSERT_TRUE(Preferences::Flush());
    // Closed before the fork so that the child works through a connection of its own; the flushed
    // 'a' values with round 1 are the old state.
    Preferences::Close();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Preferences::SetString("slot", std::string(50000, 'b'));
        Preferences::SetInt("round", 2);
        ::_exit(Preferences::Flush() ? 0 : 1);  // gone without closing: the log stays as written
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    namespace fs = std::filesystem;
    const std::string db = file(Preferences::kFileName), log = db + "-wal";
    ASSERT_TRUE(fs::exists(log));
    const auto logSize = static_cast<std::uintmax_t>(fs::file_size(log));
    // Keeps the cuts below in range: the sizes are unsigned, so logSize - 4097 would wrap around
    // for a very short log.
    ASSERT_GT(logSize, 50000u);
    bool sawNew = false;
    // The cuts run from an empty log to the whole one: 31 bytes end inside SQLite's 32-byte log
    // header, and logSize - 1 loses only the last byte.
    for (std::uintmax_t cut : {std::uintmax_t{0}, std::uintmax_t{31}, std::uintmax_t{4000}, logSize / 2,
                               logSize - 4097, logSize - 1, logSize}) {
        SCOPED_TRACE(cut);
        // Each cut gets its own folder, because opening a store may change both files and the next
        // cut needs the untouched pair.
        const std::string copy = dir + "/cut" + std::to_string(cut);
        fs::create_directories(copy);
        fs::copy_file(db, copy + "/" + Preferences::kFileName);
        // SQLite looks for the log beside the database under the same name plus "-wal", so the
        // copy has to keep that name.
        fs::copy_file(log, copy + "/" + Preferences::kFileName + "-wal");
        fs::resize_file(copy + "/" + Preferences::kFileName + "-wal", cut);
        DataDirectory::Set(copy);
        const int round = Preferences::GetInt("round");
        const std::string slot = Preferences::GetString("slot");
        // Stops the test on any other number, since the next check derives the letter from it:
        // round 1 needs all 'a', round 2 all 'b'. A mix of the two commits fails there.
        ASSERT_TRUE(round == 1 || round == 2);
        EXPECT_EQ(slot, std::string(50000, round == 1 ? 'a' : 'b'));
        if (cut == logSize) {
            EXPECT_EQ(round, 2);
        }
        sawNew = sawNew || round == 2;
        Preferences::CloseWithoutFlush();
    }
    EXPECT_TRUE(sawNew);
    EXPECT_EQ(Log::CountContaining("偏好设置数据库无法读取"), 0);
    DataDirectory::Set(dir);
}

TEST_F(PreferencesTest, SwitchingTheDataDirectoryFlushesIntoTheOldOne) {
    // Not flushed here: the value reaches the old directory only because Set flushes before
    // switching. The new directory must not see it.
    Preferences::SetInt("where", 1);
    std::string other = dir + "/other";
    DataDirectory::Set(other);
    EXPECT_FALSE(Preferences::HasKey("where"));
    DataDirectory::Set(dir);
    EXPECT_EQ(Preferences::GetInt("where"), 1);
}

TEST_F(PreferencesTest, DataDirectoryDefaultFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv and unsetenv may invalidate the pointer from getenv; afterwards `old`
    // only tells whether the variable was set.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(DataDirectory::Default(), "/tmp/xdg-here/county-town");
    ::unsetenv("XDG_DATA_HOME");
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(DataDirectory::Default(), std::string(home) + "/.local/share/county-town");
    }
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST_F(PreferencesTest, PathsMayNotLeaveTheDataDirectory) {
    // An absolute path and every climb above the directory are refused. In "a/../../x" the first
    // ".." cancels "a" and the second leaves the directory.
    for (const char* bad : {"/etc/passwd", "../x", "a/../../x", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DataDirectory::PathOf(bad));
    }
    EXPECT_EQ(*DataDirectory::PathOf("data2.es3"), dir + "/data2.es3");
}

TEST_F(PreferencesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const std::string path = file("a.txt");
    // The longer text goes first, so that overwriting in place without truncating would show:
    // "new" would be followed by " contents that are longer".
    ASSERT_TRUE(WriteFileAtomically(path, "old contents that are longer"));
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(*ReadWholeFile(path), "new");
    // One regular file left means that the target is there and no temporary stayed beside it.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(WriteFileAtomically(file("a.txt/b"), "x"));  // a file stands where the folder would be
    EXPECT_EQ(*ReadWholeFile(path), "new");
}

}  // namespace
