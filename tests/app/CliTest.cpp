/*
 * Checks the command line from option parsing to whole runs of the program inside the test
 * process. Some tests call the parser alone; the others call the main entry with string streams in
 * place of the console and judge the exit status and the captured text. Each test gets a fresh
 * data directory, which also holds its script file and is removed afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Cli.h"
#include "app/TerminalText.h"
#include "engine/Engine.h"

namespace {

struct MainRun {
    int status;
    std::string out, err;
};

// Puts the program name in front, as a real argv has it, so callers pass only the options.
MainRun runMain(std::vector<std::string> args, const std::string& input = {}) {
    args.insert(args.begin(), "county-town");
    std::vector<const char*> argv;
    // The pointers refer into args, which must not change or go away before the run ends.
    for (const auto& a : args) argv.push_back(a.c_str());
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = host::RunMain(static_cast<int>(argv.size()), argv.data(), in, out, err, false, false);
    // Clears the engine's global state, so a second run in the same test does not start on the
    // first one's.
    engine::Runtime::Reset();
    return {status, out.str(), err.str()};
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = host::MakeFreshDataDir("county-town-cli"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string script(const std::string& text) {
        const std::string path = dir_ + "/commands.txt";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is used. A second call overwrites the first script.
        std::ofstream(path) << text;
        return path;
    }
    std::string dir_;
};

TEST_F(CliTest, ParsesOptions) {
    const char* argv[] = {"county-town", "--data-dir", "/tmp/x", "--seed", "12", "--script", "a.txt", "--strict"};
    std::string error;
    // The count must match the array: the program name and seven arguments.
    auto o = host::ParseArguments(8, argv, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->session.dataDir, "/tmp/x");
    EXPECT_EQ(o->session.seed, 12u);
    EXPECT_EQ(o->scriptFile, "a.txt");
    EXPECT_TRUE(o->session.strict);
    EXPECT_FALSE(o->help);
}

TEST_F(CliTest, RefusesBadOptionsWithOneLine) {
    // Covers missing values, wrong forms and values out of range. 18446744073709551616 is 2^64,
    // one more than an unsigned 64-bit seed can hold.
    const std::vector<std::vector<std::string>> cases = {
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "abc"},
        {"--seed", "18446744073709551616"},
        {"--seed", "99999999999999999999"},
        {"--data-dir"},
        {"--data-dir", ""},
        {"--colour"},
        {"x"},
        {"--columns"},
        {"--columns", "10"},
        {"--columns", "wide"},
        {"--columns", "99999"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        const MainRun r = runMain(args);
        EXPECT_EQ(r.status, 1);
        // Exactly one newline means one line of error text, with no usage dump after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(CliTest, ScreenWidthFromTheOptionElseTheTerminal) {
    const std::string s = script("quit\n");
    auto widest = [](const std::string& out) {
        int w = 0;
        // Measured in terminal columns, not bytes, since a Chinese character takes three bytes in
        // UTF-8 but two columns.
        for (const auto& line : engine::utf8::Split(out, "\n")) w = std::max(w, host::Columns(line));
        return w;
    };
    // Like runMain, but passes a terminal width as the last argument; the input is empty because
    // the script quits by itself.
    auto run = [&](std::vector<std::string> args, int terminal) {
        std::vector<const char*> argv{"county-town"};
        for (const auto& a : args) argv.push_back(a.c_str());
        std::istringstream in;
        std::ostringstream out, err;
        host::RunMain(static_cast<int>(argv.size()), argv.data(), in, out, err, false, false, terminal);
        return out.str();
    };
    // A terminal width of 0 falls back to 80, a known width of 100 is used, and the option's 120
    // wins over it. The equality also needs some line to fill the whole width.
    EXPECT_EQ(widest(run({"--data-dir", dir_, "--script", s}, 0)), 80);
    EXPECT_EQ(widest(run({"--data-dir", dir_, "--script", s}, 100)), 100);
    EXPECT_EQ(widest(run({"--data-dir", dir_, "--columns", "120", "--script", s}, 100)), 120);
}

TEST_F(CliTest, HelpPrintsUsage) {
    const MainRun r = runMain({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--script FILE"), std::string::npos);
}

TEST_F(CliTest, MissingScriptFileIsOneClearLine) {
    const MainRun r = runMain({"--data-dir", dir_, "--script", dir_ + "/nope.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("找不到脚本文件："), std::string::npos) << r.err;
    // The path exists but is a directory, so it must give its own message and not the one for a
    // missing file.
    const MainRun dir = runMain({"--data-dir", dir_, "--script", dir_});
    EXPECT_EQ(dir.status, 1) << "a directory is no script";
    EXPECT_NE(dir.err.find("这是目录"), std::string::npos) << dir.err;
}

TEST_F(CliTest, SeedTakesTheWholeUnsignedRange) {
    // The largest value is 2^64 - 1, and the last is above the signed 64-bit maximum, so parsing
    // through a signed type would fail here.
    for (const char* seed : {"0", "18446744073709551615", "12345678901234567890"}) {
        SCOPED_TRACE(seed);
        const char* argv[] = {"county-town", "--seed", seed};
        std::string error;
        auto o = host::ParseArguments(3, argv, error);
        ASSERT_TRUE(o.has_value()) << error;
        EXPECT_EQ(o->session.seed, std::stoull(seed));
    }
}

TEST_F(CliTest, ScriptRunsTheGameAndStrictReportsABadCommand) {
    MainRun r = runMain({"--data-dir", dir_, "--seed", "3", "--script", script("look\nquit\n")});
    EXPECT_EQ(r.status, 0) << r.err;
    // Commands are echoed after a prompt, which lets the output show what was run.
    EXPECT_NE(r.out.find("> look\n"), std::string::npos);
    EXPECT_NE(r.out.find("> quit\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/county-town.log"));

    r = runMain({"--data-dir", dir_, "--strict", "--script", script("bogus\nlook\n")});
    // Status 2 tells a bad command in strict mode from the 1 given for bad options or files.
    EXPECT_EQ(r.status, 2);
    // No echo of the second command proves that the run stopped at the first.
    EXPECT_EQ(r.out.find("> look"), std::string::npos);
}

TEST_F(CliTest, KeyboardModeEndsCleanlyAtTheEndOfInput) {
    // The input has no quit, so running out of it must end the game with status 0.
    const MainRun r = runMain({"--data-dir", dir_}, "look\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("> look\n"), std::string::npos);
}

}  // namespace
