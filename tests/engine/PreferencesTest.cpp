#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
    EXPECT_EQ(Preferences::PendingChanges(), 4);
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::PendingChanges(), 0);
    Restart();
    EXPECT_EQ(Preferences::GetInt("整数"), -42);
    EXPECT_EQ(Preferences::GetFloat("f"), 0.1f);
    EXPECT_EQ(Preferences::GetString("s"), "县城\n\"引号\"");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetString("empty", "x"), "");
}

TEST_F(PreferencesTest, MissingOrOtherTypeYieldsTheDefault) {
    Preferences::SetString("s", "12");
    Preferences::SetInt("i", 5);
    struct Case {
        const char* key;
        int i;
        float f;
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
    Preferences::DeleteKey("gone");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    ASSERT_TRUE(Preferences::Flush());
    Preferences::SetInt("kept", 3);
    Preferences::CloseWithoutFlush();
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, KeysAndValuesAreDataNotSql) {
    const std::string nasty = "x'); DROP TABLE prefs; --";
    Preferences::SetString(nasty, nasty);
    Preferences::SetInt("other", 9);
    ASSERT_TRUE(Preferences::Flush());
    Restart();
    EXPECT_EQ(Preferences::GetString(nasty), nasty);
    EXPECT_EQ(Preferences::GetInt("other"), 9);
}

TEST_F(PreferencesTest, ACorruptFileIsMovedAsideAndAFreshStoreStarted) {
    Preferences::CloseWithoutFlush();
    const std::string garbage(3000, 'z');
    std::ofstream(file(Preferences::kFileName)) << garbage;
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
    for (bool hardKill : {false, true}) {
        SCOPED_TRACE(hardKill ? "SIGKILL" : "_exit");
        Preferences::SetInt("round", 1);
        Preferences::SetString("slot", "good");
        ASSERT_TRUE(Preferences::Flush());
        Preferences::Close();

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences::SetInt("round", 2);
            // Larger than the page cache, so the database file itself is written before the commit.
            Preferences::SetString("slot", std::string(6000000, 'x'));
            Preferences::SetBeforeCommitHook([hardKill] {
                if (hardKill) ::kill(::getpid(), SIGKILL);
                ::_exit(3);
            });
            Preferences::Flush();
            ::_exit(0);  // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (hardKill)
            EXPECT_TRUE(WIFSIGNALED(status));
        else
            EXPECT_EQ(WEXITSTATUS(status), 3);

        EXPECT_EQ(Preferences::GetInt("round"), 1);
        EXPECT_EQ(Preferences::GetString("slot"), "good");
        EXPECT_EQ(Log::CountContaining("偏好设置数据库无法读取"), 0);
        Preferences::SetInt("round", 4);
        EXPECT_TRUE(Preferences::Flush());
        Restart();
        EXPECT_EQ(Preferences::GetInt("round"), 4);
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, SwitchingTheDataDirectoryFlushesIntoTheOldOne) {
    Preferences::SetInt("where", 1);
    std::string other = dir + "/other";
    DataDirectory::Set(other);
    EXPECT_FALSE(Preferences::HasKey("where"));
    DataDirectory::Set(dir);
    EXPECT_EQ(Preferences::GetInt("where"), 1);
}

TEST_F(PreferencesTest, DataDirectoryDefaultFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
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
    for (const char* bad : {"/etc/passwd", "../x", "a/../../x", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DataDirectory::PathOf(bad));
    }
    EXPECT_EQ(*DataDirectory::PathOf("data2.es3"), dir + "/data2.es3");
}

TEST_F(PreferencesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const std::string path = file("a.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "old contents that are longer"));
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(*ReadWholeFile(path), "new");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(WriteFileAtomically(file("a.txt/b"), "x"));  // a file stands where the folder would be
    EXPECT_EQ(*ReadWholeFile(path), "new");
}

}  // namespace
