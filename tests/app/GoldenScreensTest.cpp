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
#include "game/careers/ComputerPanelManager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/town/MapsSwitchManager.h"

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

// Windows over windows: only the one on top shows, with its goods, lines and rows; and a plot's
// bubble as the player reads it.
TEST_P(GoldenScreensTest, WindowsOverOtherWindowsAndAPlotInGrowth) {
    Start(GetParam());
    Do("p 新游戏");
    story_talk::ReadThrough(*session);

    Do("p 手机");
    Do("p 拼多多");
    Check("phone_shop");
    Do("p Btn_关闭拼多多");
    Do("p 微信");
    if (!Has(session->Screen(), "对方：")) Do("p 老妈");
    Check("chat");
    Do("p 返回好友列表");
    Do("p 收起手机");

    ValueManager::Instance()->currentA2Value = 100;
    Do("t 电脑");
    Do("p 考公万事屋");
    Check("exam_site");
    Do("p 返回桌面");

    // The board once a score of 500 opens it, with a small order taken.
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    pc->ActiveOrderIndex = 1;
    pc->RandomCreateOrder();
    Do("p 设计软件");
    Do("p 商业订单");
    Do("p 接单平台");
    int take = 0;
    for (const auto& w : session->Capture().windows)
        for (const auto& row : w.rows) {
            bool small = false;
            for (const auto& item : row) small = small || Has(item.text, "小型项目");
            for (const auto& item : row)
                if (small && !take && item.isButton && Has(item.text, "自己接")) take = item.number;
        }
    ASSERT_GT(take, 0) << session->Screen();
    ReadOn(Do("p " + std::to_string(take)));
    ASSERT_EQ(pc->OrderedIndex, 1) << session->Screen();
    if (!pc->OrderPanel->activeSelf()) Do("p 接单平台");
    Check("order_board");
    Do("p 返回");
    Do("p 返回桌面");
    Do("p 关机");

    // The old house's plot, a third grown and wanting care.
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    maps->判断旧宅地图是否激活的值 = 1;
    maps->旧宅地图激活();
    ValueManager::Instance()->currentA2Value = 100;
    Do("t 门");
    ReadOn(Do("p 老家旧宅"));
    Do("w 2");
    ReadOn(session->Screen());
    PlantingManager::Instance()->TakingBubble_Farmland_UpdateProgress("NPC_Planting1", "开垦完成", 100, "蔬菜", 33, 1);
    Check("plot_in_growth");
}

INSTANTIATE_TEST_SUITE_P(Widths, GoldenScreensTest, ::testing::Values(120, 80),
                         [](const auto& info) { return std::to_string(info.param) + "columns"; });

}  // namespace
