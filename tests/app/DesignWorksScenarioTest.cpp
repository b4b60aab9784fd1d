#include <gtest/gtest.h>

#include <filesystem>

#include "app/Screen.h"
#include "app/Session.h"
#include "HostScenario.h"
#include "StoryTalk.h"
#include "engine/Engine.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/ValueManager.h"
#include "StoryTalk.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// A new player's first design work through the host: the computer, a small project drawn and
// revised, the upload, the works list, the round's sales report and the withdrawal.
class DesignWorksScenarioTest : public HostScenario {
protected:
    DesignWorksScenarioTest() : HostScenario("county-town-design", 3) {}
    void SetUp() override {
        HostScenario::SetUp();
        Start();
    }
    // Every command also reaches what it names: nothing lies over it.
    std::string Do(const std::string& command) {
        const host::CommandOutcome outcome = session_->Execute(command);
        EXPECT_FALSE(outcome.bad) << command << ": " << outcome.message << "\n" << session_->Screen();
        EXPECT_FALSE(Has(outcome.message, "被挡住了")) << command << ": " << outcome.message;
        return session_->Screen();
    }
    // Reads talk rows, closes event cards and value windows until none is left.
    std::string CloseDialogs() {
        std::string s = session_->Screen();
        for (int i = 0; i < 30; ++i) {
            if (Open("WINDOWS_1")) {
                s = Do("p Btn_Next");
            } else if (Open("WINDOWS_14_RandomFeedback")) {
                Do("w 1.2");
                s = Do("p WIN14_CloseBtn");
            } else if (Open("WINDOWS_2_Return")) {
                s = Do("p 确定");
            } else if (story_talk::AnswerStoryChats(*session_) > 0) {
                s = session_->Screen();
            } else {
                break;
            }
        }
        return s;
    }
    void Sleep() {
        CloseDialogs();
        ASSERT_TRUE(Has(Do("t NPC_Bed"), "睡觉"));
        Do("p 睡觉");
        Do("p 下一步");
        Do("p 进入下一回合");
        Do("w 3");
    }
};

TEST_F(DesignWorksScenarioTest, FirstWorkFromTheDeskToTheWithdrawal) {
    Do("p 新游戏");
    CloseDialogs();
    ComputerPanelManager* pc = ComputerPanelManager::Instance();

    std::string s = Do("t NPC_Computer");
    ASSERT_TRUE(Open("WINDOWS_11_Computer")) << s;
    s = Do("p 设计软件");
    s = Do("p 新建个人项目");
    EXPECT_TRUE(Has(s, "给新项目起个名字")) << s;
    s = Do("i 县城文旅海报");
    EXPECT_TRUE(Has(s, "县城文旅海报")) << s;
    Do("p 下一步");
    s = Do("p 小型项目");
    EXPECT_TRUE(Has(s, "0/20")) << s;
    EXPECT_TRUE(Has(s, "体力-20 健康-2")) << s;

    // Six progress a stroke on an ordinary computer: full after four.
    for (int stroke = 1; stroke <= 4; ++stroke) {
        SCOPED_TRACE(stroke);
        s = Do("p 画图");
        s = CloseDialogs();
        EXPECT_TRUE(Open("WINDOWS_11_Computer")) << s;
    }
    EXPECT_TRUE(Has(s, "20/20")) << s;
    EXPECT_TRUE(Has(s, "上传作品")) << s;
    Do("p 关机");

    // A night's sleep for the stamina, then two revisions to raise the score.
    Sleep();
    CloseDialogs();
    Do("t NPC_Computer");
    s = Do("p 设计软件");
    EXPECT_TRUE(Has(s, "县城文旅海报")) << s;  // the open project is still there
    for (int i = 0; i < 2; ++i) {
        Do("p 改图");
        CloseDialogs();
    }
    const int score = pc->Score;
    EXPECT_GE(score, 380);

    s = Do("p 上传作品");
    EXPECT_TRUE(Has(s, "给作品定个价")) << s;
    EXPECT_TRUE(Has(s, "建议5~9")) << s;
    s = Do("p 确认上传");
    EXPECT_TRUE(Has(s, "请输入价格")) << s;
    Do("i 8");
    s = Do("p 确认上传");
    s = CloseDialogs();
    EXPECT_TRUE(Has(s, "新建个人项目")) << s;
    Do("p 返回桌面");
    s = Do("p 我的作品");
    EXPECT_TRUE(Has(s, "县城文旅海报")) << s;
    EXPECT_TRUE(Has(s, std::to_string(score))) << s;
    s = Do("p 提现");
    EXPECT_TRUE(Has(s, "现在还没有可以提现的收入")) << s;
    CloseDialogs();
    Do("p 返回桌面");
    Do("p 关机");
    EXPECT_FALSE(Open("WINDOWS_11_Computer"));

    // The round's sales come with the round statistics.
    CloseDialogs();
    ASSERT_TRUE(Has(Do("t NPC_Bed"), "睡觉"));
    Do("p 睡觉");
    Do("p 下一步");
    s = Do("p 进入下一回合");
    ASSERT_TRUE(Open("WINDOWS_20")) << s;
    EXPECT_TRUE(Has(s, "本回合作品销售")) << s;
    EXPECT_TRUE(Has(s, "收到点赞:")) << s;
    ASSERT_EQ(pc->PersonalUiWorkDataListT.size(), 1u);
    EXPECT_GE(pc->PersonalUiWorkDataListT[0].ProjectLikes, 1);
    // A thought of the player's may come up over the statistics as the round starts.
    Do("w 2");
    story_talk::ReadThrough(*session_);
    Do("p 知道了");
    EXPECT_FALSE(Open("WINDOWS_20"));
    Do("w 3");
    CloseDialogs();

    const int income = pc->All_Income;
    const int cash = ValueManager::Instance()->currentA1Value;
    Do("t NPC_Computer");
    Do("p 我的作品");
    s = Do("p 提现");
    CloseDialogs();
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, cash + income);
    EXPECT_EQ(pc->All_Income, 0);
}

// The order board once the personal score passes 500, an order taken, worked and dropped, one
// handed to staff the player does not have, and a game in the lobby.
TEST_F(DesignWorksScenarioTest, OrderBoardAndGameLobbyFromANewGame) {
    Do("p 新游戏");
    CloseDialogs();
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    ValueManager* values = ValueManager::Instance();

    Do("t NPC_Computer");
    std::string s = Do("p 游戏大厅");
    EXPECT_TRUE(Has(s, "(体力-15 健康-2 心情+10 脑力10)")) << s;
    // Just rested enough to play: the game takes what its label says.
    values->currentA2Value = 15;
    Do("p 开始游戏");
    CloseDialogs();
    EXPECT_EQ(values->currentA2Value, 0);
    values->currentA2Value = 80;
    s = Do("p 开始游戏");
    EXPECT_TRUE(Has(s, "今天已经玩了很久了")) << s;
    Do("p 返回桌面");

    Do("p 设计软件");
    s = Do("p 商业订单");
    s = Do("p 接单平台");
    EXPECT_FALSE(pc->OrderPanel->activeSelf());  // locked before a score of 500
    CloseDialogs();
    Do("p 个人作品");
    Do("p 新建个人项目");
    Do("i 菜市场小程序");
    Do("p 下一步");
    Do("p 小型项目");
    for (int i = 0; i < 4 && values->currentA2Value >= 20; ++i) {
        Do("p 画图");
        CloseDialogs();
    }
    Do("p 关机");
    Sleep();
    CloseDialogs();

    Do("t NPC_Computer");
    Do("p 设计软件");
    for (int i = 0; i < 4 && pc->ActiveOrderIndex == 0; ++i) {
        Do("p 改图");
        CloseDialogs();
    }
    ASSERT_EQ(pc->ActiveOrderIndex, 1);
    Do("w 6");
    Do("p 商业订单");
    s = Do("p 接单平台");
    ASSERT_TRUE(pc->OrderPanel->activeSelf()) << s;
    ASSERT_EQ(pc->订单数据存储ListT.size(), 15u);
    EXPECT_TRUE(Has(s, pc->订单数据存储ListT[0].订单编号)) << s;

    // The first small order, by its own take button.
    size_t pick = 0;
    while (pick < pc->订单数据存储ListT.size() && pc->订单数据存储ListT[pick].项目类型 != "小型项目") ++pick;
    ASSERT_LT(pick, pc->订单数据存储ListT.size());
    const std::string number = pc->订单数据存储ListT[pick].订单编号;
    int take = 0, give = 0;
    const host::ScreenModel screen = session_->Capture();
    for (size_t i = 0; i < screen.buttons.size(); ++i) {
        engine::GameObject* b = screen.buttons[i].control.get();
        engine::GameObject* item = b ? b->parent() : nullptr;
        if (!item || item->transform().childCount() == 0) continue;
        auto* label = item->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>();
        if (!label || label->text != number) continue;
        if (b->name == "Btn_PersonalOrder") take = screen.buttons[i].number;
        if (b->name == "Btn_StaffOrder") give = screen.buttons[i].number;
    }
    ASSERT_GT(take, 0);
    ASSERT_GT(give, 0);
    s = Do("p " + std::to_string(give));
    Do("w 0.1");
    EXPECT_TRUE(Has(session_->Screen(), "你还没有工作室,没有员工可以安排")) << s;
    s = Do("p " + std::to_string(take));
    CloseDialogs();
    EXPECT_EQ(pc->OrderedIndex, 1);
    EXPECT_EQ(pc->订单数据存储ListT.size(), 14u);
    s = Do("p 返回");
    EXPECT_TRUE(Has(s, number)) << s;
    EXPECT_TRUE(Has(s, "/3回合")) << s;

    values->currentA2Value = std::max(values->currentA2Value, 0);
    if (values->currentA2Value >= pc->画图消耗体力) {
        Do("p 画图");
        CloseDialogs();
        EXPECT_EQ(pc->OrderSchedule, 6);
    }
    if (values->currentA2Value >= pc->改图消耗体力) {
        Do("p 改图");
        CloseDialogs();
        EXPECT_GT(pc->OrderCurrentScore, 0);
    }
    s = Do("p 放弃订单");
    EXPECT_TRUE(Has(s, "真的不做这个订单了")) << s;
    s = Do("p 不做了");
    EXPECT_EQ(pc->OrderedIndex, 0);
    EXPECT_TRUE(Has(s, "还没有接下的订单")) << s;
    Do("p 返回桌面");
    Do("p 关机");
    EXPECT_FALSE(Open("WINDOWS_11_Computer"));
}

}  // namespace
