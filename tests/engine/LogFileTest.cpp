/*
 * Checks that the log file stays within its size limit by moving full content to a single ".1"
 * file, and that a failed open does not stop logging. Each test points the static log at a path in
 * the fixture's data directory, writes lines and reads the files back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataFixture.h"
#include "engine/Log.h"

namespace {

class LogFileTest : public DataDirTest {
protected:
    // The log target is static and would outlive the test, so it is replaced before the base class
    // tears down.
    void TearDown() override {
        engine::Log::SetFile("");
        DataDirTest::TearDown();
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(LogFileTest, AFullFileIsRotatedSoTheLogStaysBounded) {
    const std::string path = file("game.log");
    constexpr size_t limit = 300;
    ASSERT_TRUE(engine::Log::SetFile(path, limit));
    for (int i = 0; i < 200; ++i) engine::Log::Info("第" + std::to_string(i) + "回合结束");
    ASSERT_TRUE(std::filesystem::exists(path + ".1"));
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    EXPECT_LE(std::filesystem::file_size(path), limit);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), limit);
    const std::string current = Read(path), previous = Read(path + ".1");
    EXPECT_NE(current.find("第199回合结束\n"), std::string::npos);
    // Nothing is lost between the two files: the previous one ends right before the current begins.
    const std::string first = current.substr(0, current.find('\n'));
    // Starting the search two bytes before the end skips the final newline, so the result is the
    // whole last line.
    const std::string before = previous.substr(previous.rfind('\n', previous.size() - 2) + 1);
    // The character before the number takes three bytes in UTF-8, hence the + 3.
    const int n = std::stoi(first.substr(first.find("第") + 3));
    EXPECT_NE(before.find("第" + std::to_string(n - 1) + "回合"), std::string::npos) << before;
}

TEST_F(LogFileTest, AnExistingFileCountsTowardsTheLimitWhenReopened) {
    const std::string path = file("game.log");
    { std::ofstream(path) << std::string(250, 'x') << '\n'; }
    ASSERT_TRUE(engine::Log::SetFile(path, 300));
    // The new line takes 2 + 80 + 1 = 83 bytes. Added to the 251 already there it makes 334, over
    // the limit of 300, though it would fit if counting began at zero.
    engine::Log::Info(std::string(80, 'y'));
    EXPECT_TRUE(std::filesystem::exists(path + ".1"));
    EXPECT_EQ(Read(path), "I " + std::string(80, 'y') + "\n");
}

TEST_F(LogFileTest, APathThatCannotBeOpenedIsRefusedAndLinesStayInTheCapture) {
    // A directory at that path makes opening it as a log file fail.
    std::filesystem::create_directory(file("game.log"));
    EXPECT_FALSE(engine::Log::SetFile(file("game.log")));
    engine::Log::Info("照常记录");
    EXPECT_TRUE(engine::Log::Contains("照常记录"));
}

}  // namespace
