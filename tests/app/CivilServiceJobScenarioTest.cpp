#include "TownScenario.h"
#include <gtest/gtest.h>

#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The civil-service job through the host, from a new game after a passed exam: the leader's
// message, hiring at the vacant post, a work day and the work rules at the own desk, a promotion
// application, and the memo and welfare on the home computer.
class CivilServiceJobScenarioTest : public TownScenario {
protected:
    CivilServiceJobScenarioTest() : TownScenario("county-town-job", 29) {}

    void Sleep() {
        ASSERT_NO_FATAL_FAILURE(SleepIntoNextRound());
        ReadAll(session_->Screen());
    }
};

TEST_F(CivilServiceJobScenarioTest, HiredWorksAndAppliesForPromotion) {
    std::string s = NewGame();
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    ValueManager* values = ValueManager::Instance();
    EventAndStoryManager::Instance()->event12Judger = 1;  // the government centre is open
    // The exam was passed this round.
    pc->笔试成绩 = 90;
    pc->面试成绩 = 80;
    pc->总成绩 = 85;
    pc->判断是否面试成功 = 1;
    pc->入职时间 = 2;
    values->currentC4Value = 100;
    values->currentB2Value = 1000;

    // Next round the leader writes on the phone.
    Sleep();
    EXPECT_TRUE(PhoneManager::Instance()->ChatFriend_入职负责人);

    // The vacant post: hired through the tree.
    Travel("政务中心");
    s = ReadTalk(Do("t 空闲岗位"));
    ASSERT_TRUE(Open("WINDOWS_2")) << s;
    s = Do("w 0.5");
    s = ReadAll(Do("p 现在入职"));
    EXPECT_EQ(pc->判断你是否已入职的变量, 1);
    EXPECT_EQ(pc->职称级别, 1);
    EXPECT_EQ(pc->公务员月薪, 3800);

    // From the next round the own desk is out: a work day, then the rules.
    Sleep();
    Travel("政务中心");
    values->currentA2Value = 100;
    s = TalkTo("我的工位");
    ASSERT_TRUE(Has(s, "日常上班")) << s;
    s = Choose("日常上班", {1, 1});
    s = ReadAll(s);
    EXPECT_EQ(pc->本月已上班打卡次数, 1);
    EXPECT_EQ(pc->今天是否已上班, 1);
    s = TalkTo("我的工位");
    s = Do("w 0.5");
    s = Do("p 单位规定");
    EXPECT_TRUE(Open("WINDOWS_15_单位规定")) << s;
    EXPECT_TRUE(Has(s, "每月需上班打卡8回合")) << s;
    s = Do("p 知道了");
    EXPECT_FALSE(Open("WINDOWS_15_单位规定")) << s;

    // The promotion desk takes an application.
    values->currentB2Value = 3000;
    s = TalkTo("升职称办公室");
    ASSERT_TRUE(Has(s, "提交升职申请")) << s;
    s = ReadAll(Choose("提交升职申请"));
    EXPECT_EQ(pc->是否提交升职申请, 1);

    // At home the computer shows the work memo and the welfare of the title.
    Travel("家");
    s = Do("t NPC_Computer");
    ASSERT_TRUE(Open("WINDOWS_11_Computer")) << s;
    EXPECT_TRUE(Has(s, "上班备忘录")) << s;
    EXPECT_TRUE(Has(s, "今日是否已上班：是")) << s;
    EXPECT_TRUE(Has(s, "初级公务员待遇")) << s;
    Do("p 关机");
}

}  // namespace
