#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TownFixture.h"
#include "app/Session.h"
#include "app/TerminalText.h"
#include "engine/Engine.h"
#include "engine/Utf8.h"

namespace {

host::SessionOptions townOptions(uint64_t seed = 7) {
    host::SessionOptions o;
    o.dataDir = host::MakeFreshDataDir("county-town-test");
    o.seed = seed;
    o.registerScenes = [] { fixture::RegisterTown(); };
    return o;
}

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The line of `screen` that contains `part`, or "".
std::string lineWith(const std::string& screen, std::string_view part) {
    std::istringstream in(screen);
    for (std::string line; std::getline(in, line);)
        if (has(line, part)) return line;
    return {};
}

class SessionTest : public ::testing::Test {
protected:
    void TearDown() override {
        session_.reset();
        engine::Runtime::Reset();
        for (const auto& dir : dirs_) std::filesystem::remove_all(dir);
    }
    host::Session& start(host::SessionOptions o) {
        dirs_.push_back(o.dataDir);
        session_ = std::make_unique<host::Session>(std::move(o));
        std::string error;
        EXPECT_TRUE(session_->Start(&error)) << error;
        return *session_;
    }
    std::unique_ptr<host::Session> session_;
    std::vector<std::string> dirs_;
};

const char* kAcceptanceScript =
    "# a first walk through the fixture town\n"
    "p 公告\n"
    "2\n"
    "p 关闭\n"
    "t 小猫\n"
    "p 买菜\n"
    "p 买菜\n"
    "p 抽签\n"
    "p 好的\n"
    "t 王婶\n"
    "quit\n"
    "p 好的\n";

TEST_F(SessionTest, ScriptPressesButtonsTouchesAfterWalkingAndQuits) {
    auto& s = start(townOptions());
    const host::ScriptRun run = s.RunScript(kAcceptanceScript);
    ASSERT_EQ(run.screens.size(), 11u);  // the first screen and one per command up to quit
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(s.finished());

    // First screen: the bar, the head-up button, the place with its people.
    const std::string& first = run.screens[0];
    EXPECT_TRUE(has(first, "回合 1")) << first;
    EXPECT_TRUE(has(first, "现金 7")) << first;
    EXPECT_TRUE(has(first, "[2] 公告")) << first;
    EXPECT_TRUE(has(first, "地点 家")) << first;
    EXPECT_TRUE(has(first, "(1) 小猫")) << first;
    EXPECT_TRUE(has(first, "(2) 邻居王婶")) << first;

    // The notice covers the whole screen: the head-up button under it does not take the press.
    EXPECT_TRUE(has(run.screens[1], "> p 公告"));
    EXPECT_TRUE(has(run.screens[1], "今日停水"));
    EXPECT_TRUE(has(run.screens[2], "被挡住了")) << run.screens[2];
    EXPECT_EQ(fixture::counters().noticeOpened, 1);
    EXPECT_FALSE(has(run.screens[3], "今日停水"));

    // Touching the cat walks the player over first; the typed line is complete when shown.
    const std::string& touched = run.screens[4];
    EXPECT_TRUE(has(touched, "你好，小猫。今天想做点什么？")) << touched;
    EXPECT_TRUE(has(touched, "[-] 锁着的门")) << touched;
    EXPECT_TRUE(has(touched, "现在没有能点的人或物")) << touched;
    EXPECT_EQ(fixture::counters().catTouches, 1);

    // The deferred result of a press is on the next screen; the toast of a refusal is too.
    EXPECT_TRUE(has(run.screens[5], "菜买回来了")) << run.screens[5];
    EXPECT_TRUE(has(run.screens[5], "现金 2"));
    EXPECT_TRUE(has(run.screens[6], "好像差点钱")) << run.screens[6];
    EXPECT_TRUE(has(lineWith(run.screens[6], "好像差点钱"), "  （新）好像差点钱"));
    EXPECT_TRUE(has(run.screens[7], "签："));

    // The aunt stands off the screen: the player walks toward her in steps, then touches her.
    EXPECT_EQ(fixture::counters().auntTouches, 1);
    EXPECT_NEAR(host::FindPlayer()->transform().position().x, 14.0f, 0.06f);
    EXPECT_TRUE(has(run.screens[9], "你好，邻居王婶。"));
    EXPECT_TRUE(has(run.transcript, "> quit\n"));
    EXPECT_FALSE(has(run.screens.back(), "> p 好的"));
}

TEST_F(SessionTest, SameScriptAndSeedPrintTheSameScreens) {
    std::string first;
    for (int i = 0; i < 2; ++i) {
        auto& s = start(townOptions(42));
        const auto run = s.RunScript(kAcceptanceScript);
        if (i == 0) first = run.transcript;
        else EXPECT_EQ(run.transcript, first);
    }
}

TEST_F(SessionTest, BadInputGetsOneLineAndTheGameGoesOn) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"jump", "看不懂的命令：jump"},
        {"9", "没有编号为 9 的按钮"},
        {"t 99", "没有编号为 99 的人或物"},
        {"p 不存在的按钮", "没有文字含“不存在的按钮”的按钮"},
        {"t 路灯", "这里没有名字含“路灯”的人或物"},
        {"w -1", "用法：w"},
    };
    auto& s = start(townOptions());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto outcome = s.Execute(c.line);
        EXPECT_TRUE(outcome.bad);
        EXPECT_TRUE(has(outcome.message, c.says)) << outcome.message;
        EXPECT_EQ(outcome.message.find('\n'), std::string::npos);
        EXPECT_FALSE(s.finished());
    }
    // Still playing: the next command works.
    EXPECT_FALSE(s.Execute("p 公告").bad);
    EXPECT_EQ(fixture::counters().noticeOpened, 1);
}

// Whatever a script or the keyboard sends, what the host prints back is plain UTF-8 text: the
// controls, NUL and stray bytes of the input show escaped, in the echo and in the refusals.
TEST_F(SessionTest, ControlBytesAndBrokenUtf8InInputAreEchoedEscaped) {
    auto& s = start(townOptions());
    const std::string script = std::string("p \x1b[31m红\n") + std::string("t \0路灯\n", 10) + "\xFF\xFE\x9B" "2J\n" +
                               "p \xC2\x9B" "0m\n" + "jump\x07\r\n";
    const auto run = s.RunScript(script);
    ASSERT_EQ(run.screens.size(), 6u);
    const std::string& out = run.transcript;
    for (unsigned char c : out) EXPECT_FALSE((c < 0x20 && c != '\n') || c == 0x7F) << static_cast<int>(c);
    char32_t cp = 0;
    for (size_t i = 0; i < out.size(); i += std::max<size_t>(1, engine::utf8::Encode(cp).size())) {
        cp = engine::utf8::Decode(out.substr(i, 4)).front();
        ASSERT_EQ(engine::utf8::Encode(cp), out.substr(i, engine::utf8::Encode(cp).size())) << "不是 UTF-8，在 " << i;
        ASSERT_FALSE(cp >= 0x80 && cp <= 0x9F) << i;
    }
    EXPECT_TRUE(has(run.screens[1], "> p \\x1B[31m红")) << run.screens[1];
    EXPECT_TRUE(has(run.screens[1], "没有文字含“\\x1B[31m红”的按钮")) << run.screens[1];
    EXPECT_TRUE(has(run.screens[2], "\\x00路灯")) << run.screens[2];
    EXPECT_TRUE(has(run.screens[3], "看不懂的命令：\\xFF\\xFE\\x9B2J")) << run.screens[3];
    EXPECT_TRUE(has(run.screens[4], "\\u009B0m")) << run.screens[4];
    EXPECT_TRUE(has(run.screens[5], "jump\\x07")) << run.screens[5];
    EXPECT_FALSE(s.finished());
}

// A streamed script prints exactly what a kept one holds, and keeps none of it: a long script
// runs in the same memory as a short one.
TEST_F(SessionTest, AStreamedScriptPrintsAsItGoesAndKeepsNothing) {
    const std::string kept = start(townOptions(42)).RunScript(kAcceptanceScript).transcript;
    std::ostringstream live;
    const host::ScriptRun run = start(townOptions(42)).RunScript(kAcceptanceScript, &live);
    EXPECT_EQ(live.str(), kept);
    EXPECT_TRUE(run.screens.empty());
    EXPECT_TRUE(run.transcript.empty());
}

TEST_F(SessionTest, StrictEndsAScriptAtTheFirstBadCommand) {
    auto o = townOptions();
    o.strict = true;
    auto& s = start(o);
    const auto run = s.RunScript("p 公告\nbogus\np 关闭\n");
    EXPECT_EQ(run.exitStatus, 2);
    ASSERT_EQ(run.screens.size(), 3u);
    EXPECT_TRUE(has(run.screens[2], "看不懂的命令：bogus"));
    EXPECT_TRUE(has(run.screens[2], "今日停水"));  // "p 关闭" never ran
}

TEST_F(SessionTest, WithoutStrictABadCommandDoesNotEndTheScript) {
    auto& s = start(townOptions());
    const auto run = s.RunScript("bogus\np 公告\n");
    EXPECT_EQ(run.exitStatus, 0);
    ASSERT_EQ(run.screens.size(), 3u);
    EXPECT_TRUE(has(run.screens[2], "今日停水"));
}

TEST_F(SessionTest, PeopleAreListedWithAlignedDistancesAndWindowsInReadingOrder) {
    auto& s = start(townOptions());
    std::string screen = s.Screen();
    const std::string cat = lineWith(screen, "小猫"), aunt = lineWith(screen, "邻居王婶");
    ASSERT_FALSE(cat.empty());
    ASSERT_FALSE(aunt.empty());
    EXPECT_TRUE(has(cat, "距离 2.0"));
    EXPECT_TRUE(has(aunt, "距离 14.0"));
    // The distance column starts at the same terminal column on both lines.
    auto column = [](const std::string& line) { return host::Columns(line.substr(0, line.find("距离"))); };
    EXPECT_EQ(column(cat), column(aunt));
    // Untagged things and people of a place that is not shown are not listed.
    EXPECT_FALSE(has(screen, "路灯"));
    EXPECT_FALSE(has(screen, "卖菜大叔"));

    s.Execute("t 1");
    screen = s.Screen();
    const size_t title = screen.find("对话"), body = screen.find("你好，小猫"), buttons = screen.find("好的");
    ASSERT_NE(title, std::string::npos);
    EXPECT_LT(title, body);
    EXPECT_LT(body, buttons);
    // Buttons on one height share a line, left to right, numbered after the head-up button.
    EXPECT_TRUE(has(screen, "  [3] 好的    [4] 抽签    [5] 买菜\n")) << screen;
    EXPECT_TRUE(s.Capture().things.empty());
}

TEST_F(SessionTest, ControlsStraightOnTheCanvasFormOneBlockAndTogglesPress) {
    auto& s = start(townOptions());
    std::string screen = s.Screen();
    const size_t block = screen.find("── 画面 "), hud = screen.find("── 窗口 ");
    ASSERT_NE(block, std::string::npos) << screen;
    EXPECT_LT(block, hud);
    EXPECT_TRUE(has(screen, "[1] 音乐（开）")) << screen;
    EXPECT_TRUE(has(screen, "点人或物可以互动"));
    EXPECT_FALSE(has(screen, "MusicToggle"));
    EXPECT_FALSE(has(screen, "HUD"));
    EXPECT_FALSE(s.Execute("p 音乐").bad);
    EXPECT_TRUE(has(s.Screen(), "[1] 音乐（关）"));
}

TEST_F(SessionTest, ColourOnlyWhenAskedFor) {
    auto o = townOptions();
    o.colour = true;
    auto& s = start(o);
    s.Execute("t 小猫");
    EXPECT_TRUE(has(s.Screen(), "\x1b[38;2;255;255;0m对话"));
    session_.reset();
    auto& plain = start(townOptions());
    plain.Execute("t 小猫");
    EXPECT_TRUE(has(plain.Screen(), "对话"));
    EXPECT_FALSE(has(plain.Screen(), "\x1b"));
}

// A toast shows on the screens of the commands it is up during, marked new on the first, so that
// an old refusal is not read as the answer to the last command.
TEST_F(SessionTest, ToastsShowUntilTheyExpireMarkedNewOnce) {
    auto& s = start(townOptions());
    s.Execute("t 小猫");
    s.Execute("p 买菜");
    s.Execute("p 买菜");
    EXPECT_TRUE(has(s.Screen(), "（新）好像差点钱")) << s.Screen();
    s.Execute("w 1");
    EXPECT_TRUE(has(s.Screen(), "好像差点钱")) << s.Screen();
    EXPECT_FALSE(has(s.Screen(), "（新）")) << s.Screen();
    s.Execute("w 6");
    EXPECT_FALSE(has(s.Screen(), "好像差点钱"));
}

TEST_F(SessionTest, WalkingStopsWhereTheGroundWasTapped) {
    auto& s = start(townOptions());
    EXPECT_FALSE(s.Execute("m 5").bad);
    EXPECT_NEAR(host::FindPlayer()->transform().position().x, 5.0f, 0.06f);
    EXPECT_TRUE(has(s.Screen(), "── 地点 家（你在 x = 5.0）")) << s.Screen();
    // Far beyond the screen's edge: in steps, as a player would.
    s.Execute("m -30");
    EXPECT_NEAR(host::FindPlayer()->transform().position().x, -30.0f, 0.06f);
    EXPECT_EQ(fixture::counters().catTouches, 0);
}

TEST_F(SessionTest, TheLogGoesToTheDataDirectoryNotTheScreen) {
    auto& s = start(townOptions());
    const std::string logPath = s.dataDir() + "/county-town.log";
    std::ifstream file(logPath);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_TRUE(has(text.str(), "场景已加载: Town")) << logPath;
    EXPECT_FALSE(has(s.Screen(), "场景已加载"));
    const auto log = s.Execute("log 3");
    EXPECT_FALSE(log.bad);
    EXPECT_TRUE(has(log.message, "场景已加载: Town"));
    EXPECT_EQ(engine::DataDirectory::Get(), s.dataDir());
}

// The saves do not need the log: a log that cannot be opened is said once and the game starts.
TEST_F(SessionTest, ALogThatCannotBeWrittenIsToldOnceAndTheGameStarts) {
    auto o = townOptions();
    std::filesystem::create_directories(o.dataDir + "/county-town.log");
    auto& s = start(o);
    EXPECT_EQ(engine::Runtime::Get().activeSceneName(), "Town");
    const host::ScriptRun run = s.RunScript("t 小猫\n");
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_TRUE(has(run.screens[0], "注意：无法写日志文件")) << run.screens[0];
    EXPECT_FALSE(has(run.screens[1], "无法写日志文件")) << run.screens[1];
    EXPECT_TRUE(has(run.screens[1], "> t 小猫")) << run.screens[1];
}

TEST_F(SessionTest, StartsOnTheMenuWhenThereIsOne) {
    auto o = townOptions();
    o.registerScenes = [] { fixture::RegisterTown(/*withMenu=*/true); };
    auto& s = start(o);
    EXPECT_EQ(engine::Runtime::Get().activeSceneName(), "Menu");
    EXPECT_TRUE(has(s.Screen(), "── 主菜单 ─"));
}

TEST_F(SessionTest, InteractiveInputEchoesCommandsAndEndsCleanlyAtTheEnd) {
    auto& s = start(townOptions());
    std::istringstream in("p 公告\nhelp\n");
    std::ostringstream out;
    EXPECT_EQ(s.RunInteractive(in, out, /*echo=*/true, /*prompt=*/false), 0);
    EXPECT_TRUE(has(out.str(), "> p 公告\n"));
    EXPECT_TRUE(has(out.str(), "今日停水"));
    EXPECT_TRUE(has(out.str(), "t 名字"));
}

}  // namespace
