// The screens a player meets first, at 120 and 80 columns, kept as expected files under
// tests/app/golden/ so that any change to what the player sees shows up in review.
// After a change that alters a screen on purpose, regenerate them and read the diff:
//     UPDATE_GOLDEN_SCREENS=1 build/dev/tests/tests_app --gtest_filter='*GoldenScreens*'
//     git diff tests/app/golden/
#include "StoryTalk.h"
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "GameHost.h"
#include "core/GoldenFile.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(COUNTY_TOWN_SOURCE_DIR) / "tests/app/golden";

class GoldenScreensTest : public GameHost, public ::testing::WithParamInterface<int> {
protected:
    // Compares the screen with its expected file (or writes the file when regenerating).
    void Check(const std::string& name) {
        const int columns = GetParam();
        const std::string screen = session->Screen();
        ExpectFits(screen, columns);
        ExpectNoIds(screen);
        golden::Check(kGoldenDir / (name + "." + std::to_string(columns) + ".txt"), screen, "UPDATE_GOLDEN_SCREENS",
                      name);
    }
};

TEST_P(GoldenScreensTest, FirstScreensOfANewGame) {
    acceptConsent = false;
    Start(GetParam());
    Do("w 0.1");
    Check("consent");
    Do("p 同意");
    Do("w 0.1");
    Check("menu");
    Do("p 成就");
    ASSERT_TRUE(Open("开始菜单成就UI"));
    Check("achievements");
    Do("p 关闭");

    Do("p 新游戏");
    Check("round_one_talk");
    story_talk::ReadTalk(*session);
    Check("mother_chat");
    story_talk::AnswerStoryChats(*session);
    Check("home");
    Do("p 任务");
    Check("task_bar");
    Do("p 任务");

    Do("t 门");
    ASSERT_TRUE(Open("Maps"));
    Check("map");
    Do("p 关闭");

    Do("t 床");
    Do("p 睡前安排");
    ASSERT_TRUE(Open("WINDOWS_9_Plan"));
    Check("plan");
    Do("p 返回");

    Do("t 床");
    Do("p 睡觉");
    ASSERT_TRUE(Open("WINDOWS_10_NextRoundReturn"));
    Check("night_summary");
    Do("p 下一步");
    ASSERT_TRUE(Open("WINDOWS_19"));
    Check("round_statistics");
}

INSTANTIATE_TEST_SUITE_P(Widths, GoldenScreensTest, ::testing::Values(120, 80),
                         [](const auto& info) { return std::to_string(info.param) + "columns"; });

}  // namespace
