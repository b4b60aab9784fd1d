#include <string>

#include "game/careers/ComputerPanelManager.h"
#include "game/careers/NPC_Shengzhicheng.h"
#include "game/careers/NPC_VacantPositions.h"
#include "game/careers/NPC_YourPositions.h"
#include "game/core/RoundManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "CareersTownFixture.h"

namespace {

using engine::GameObject;

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The job at the government centre in the real main scene.
class CivilServiceJobTest : public CareersTownFixture {
protected:
    engine::DialogueTreeController* Global() { return GlobalTree(); }
    engine::DialogueTreeController* Gov() {
        return DialogueSystemManagerNew::Instance()->政务中心工作对话树Controller.get();
    }
    // An employed junior civil servant, as the hiring tree leaves one.
    void Hire(int charm = 100, int administration = 1000) {
        values->currentC4Value = charm;
        values->currentB2Value = administration;
        pc->判断你是否已入职的变量 = 1;
        pc->职称级别 = 1;
        pc->本月需上班打卡次数 = 8;
        pc->本月已上班打卡次数 = 0;
        pc->更新福利待遇显示的函数();
    }
    // Touches the own desk and presses "日常上班" with a normal work day drawn.
    void ClockIn() {
        NPC_YourPositions::Instance()->你的岗位函数();
        engine::Random::Script({1, 1});  // n <= 40: a normal day; its first row
        Press(1);
        ReadChain();
        ui->Close_WINDOWS_2_Return();
        engine::Random::ClearScript();
    }
    void NextRound() {
        pc->判断是否旷工的函数();
        RoundManager::Instance()->回合数相关变量集中更新();
    }
};

TEST_F(CivilServiceJobTest, WorkCostFollowsAdministrationWithinItsBounds) {
    struct Case {
        int administration, cost;
    };
    for (const Case c : {Case{0, 40}, Case{2000, 30}, Case{6000, 10}, Case{6199, 10}, Case{9000, 10},
                         Case{-199, 40}, Case{-1000, 40}}) {
        EXPECT_EQ(NPC_YourPositions::WorkCost(c.administration), c.cost) << c.administration;
    }
}

TEST_F(CivilServiceJobTest, AClockInCostsItsStaminaAndCountsTheRound) {
    Hire(100, 2000);
    NPC_YourPositions::Instance()->你的岗位函数();
    ASSERT_TRUE(OptionsOpen());
    EXPECT_EQ(Title(1), "日常上班\n(0/8回合)");
    EXPECT_EQ(Title(2), "单位规定");
    // One less than the cost is refused; exactly the cost is enough.
    values->currentA2Value = 29;
    Press(1);
    EXPECT_TRUE(ToastShown("你有点累,没状态上班了"));
    EXPECT_EQ(pc->本月已上班打卡次数, 0);
    values->currentA2Value = 30;
    ClockIn();
    EXPECT_EQ(values->currentA2Value, 0);
    EXPECT_EQ(pc->本月已上班打卡次数, 1);
    EXPECT_EQ(pc->今天是否已上班, 1);
    EXPECT_GT(values->currentB2Value, 2000);  // the normal day's administration
    values->currentA2Value = 100;
    NPC_YourPositions::Instance()->你的岗位函数();
    Press(1);
    EXPECT_TRUE(ToastShown("已经下班了呢"));
    EXPECT_EQ(pc->本月已上班打卡次数, 1);
}

TEST_F(CivilServiceJobTest, TheWorkRulesOpenFromTheDesk) {
    Hire();
    NPC_YourPositions::Instance()->你的岗位函数();
    Press(2);
    EXPECT_TRUE(ui->WINDOWS_15_单位规定->activeSelf());
    EXPECT_FALSE(OptionsOpen());
}

TEST_F(CivilServiceJobTest, AMonthOfClockInsThenTheSalaryAndTheNewQuota) {
    Hire(100, 1000);
    // 3800 + (1807) + 600: x = (200 + 500) x 1.001^10 + 100 = 807.03
    EXPECT_EQ(pc->绩效月薪, 1807);
    EXPECT_EQ(pc->福利待遇文本->text,
              "<color=red>初级公务员待遇：</color>\n基础月薪：3800元\n绩效分摊月薪：1807元\n住房补贴：600元\n购房优惠：30%");
    for (int round = 0; round < 8; ++round) {
        values->currentA2Value = 100;  // a night's sleep
        ClockIn();
        NextRound();
    }
    EXPECT_EQ(pc->本月已上班打卡次数, 8);
    EXPECT_EQ(pc->今年累积旷工次数, 0);
    NPC_YourPositions::Instance()->你的岗位函数();
    Press(1);
    EXPECT_TRUE(ToastShown("这个月的班已经上够了,你也该放松放松了"));
    // Rounds off after the quota are no absences.
    NextRound();
    NextRound();
    EXPECT_EQ(pc->连续旷工次数, 0);
    EXPECT_EQ(pc->今年累积旷工次数, 0);

    const int cash = values->currentA1Value;
    pc->公务员发薪函数();
    EXPECT_EQ(values->currentA1Value, cash + 6207);
    pc->请假次数 = 1;  // a leave this month moves one clock-in to the next
    pc->公务员每月上班打卡次数重置();
    EXPECT_EQ(pc->本月需上班打卡次数, 9);
    EXPECT_EQ(pc->本月已上班打卡次数, 0);
    EXPECT_EQ(pc->请假次数, 0);
}

TEST_F(CivilServiceJobTest, NoSalaryWithoutTheJob) {
    pc->公务员月薪 = 3800;
    const int cash = values->currentA1Value;
    pc->公务员发薪函数();
    EXPECT_EQ(values->currentA1Value, cash);
}

TEST_F(CivilServiceJobTest, SixAbsencesInARowDismissTheFifthDoesNot) {
    Hire(100, 1000);
    for (int i = 0; i < 5; ++i) NextRound();
    EXPECT_EQ(pc->连续旷工次数, 5);
    EXPECT_EQ(pc->判断你是否已入职的变量, 1);

    const int cash = values->currentA1Value;
    pc->判断是否旷工的函数();
    EXPECT_EQ(pc->判断你是否已入职的变量, 0);
    EXPECT_TRUE(Global()->isRunning());
    EXPECT_EQ(Global()->currentKey(), "辞退");
    // The quota was open, so only the allowance is paid.
    EXPECT_EQ(values->currentA1Value, cash + 6207);
    EXPECT_TRUE(ui->WINDOWS_2_Return->activeSelf());
    EXPECT_EQ(pc->辞退计时, 10);
    EXPECT_EQ(pc->职称级别, 0);
    EXPECT_EQ(pc->公务员月薪 + pc->绩效月薪 + pc->住房补贴, 0);
    EXPECT_TRUE(pc->是否被辞退过);
    EXPECT_EQ(pc->公务员职称, "初级公务员");  // kept
}

TEST_F(CivilServiceJobTest, TheEleventhAbsenceOfAYearDismisses) {
    Hire();
    for (int i = 0; i < 10; ++i) {
        if (i % 5 == 4) pc->今天是否已上班 = 1;  // a worked round breaks the streak
        NextRound();
    }
    ASSERT_EQ(pc->今年累积旷工次数, 8);
    NextRound();
    NextRound();
    EXPECT_EQ(pc->今年累积旷工次数, 10);
    EXPECT_EQ(pc->判断你是否已入职的变量, 1);
    NextRound();
    EXPECT_EQ(pc->判断你是否已入职的变量, 0);
}

// A dismissal with a quota of 0 (no clock-in owed) must not divide by it.
TEST_F(CivilServiceJobTest, DismissalWithAZeroQuotaPaysOnlyTheAllowance) {
    Hire(100, 1000);
    pc->本月需上班打卡次数 = 0;
    pc->本月已上班打卡次数 = 0;
    pc->今年累积旷工次数 = 11;
    const int cash = values->currentA1Value;
    pc->判断是否旷工的函数();
    EXPECT_EQ(pc->判断你是否已入职的变量, 0);
    EXPECT_EQ(values->currentA1Value, cash + 6207);
}

TEST_F(CivilServiceJobTest, TheVacantDeskHiresThePassedOnceThroughTheTree) {
    NPC_VacantPositions* desk = NPC_VacantPositions::Instance();
    desk->入职的函数();
    EXPECT_TRUE(Showing(1053001_row));
    ReadChain();

    pc->判断是否面试成功 = 1;
    store->展示升职气泡的回合计数 = -7;
    values->currentC4Value = 100;
    values->currentB2Value = 1000;
    desk->入职的函数();
    EXPECT_TRUE(Showing(1055001_row));
    ReadChain();
    ASSERT_TRUE(OptionsOpen());
    EXPECT_EQ(Title(1), "现在入职");
    Press(1);
    ASSERT_TRUE(Global()->isRunning());
    ReadTree(Global());
    EXPECT_FALSE(Global()->isRunning());
    EXPECT_EQ(pc->判断你是否已入职的变量, 1);
    EXPECT_EQ(pc->职称级别, 1);
    EXPECT_EQ(store->展示升职气泡的回合计数, 0);
    // The pay is there at once, without the computer ever opened.
    EXPECT_EQ(pc->公务员月薪 + pc->绩效月薪 + pc->住房补贴, 6207);

    // The desk is still out this round: a second hiring is refused and the grade stays.
    desk->入职的函数();
    EXPECT_TRUE(ToastShown("你已经入职了,去【你的岗位】上班吧"));
    EXPECT_FALSE(Global()->isRunning());
    Frames(2);
    EXPECT_EQ(pc->职称级别, 1);
    // The next placement swaps the desks.
    store->BoolNPCActiveOrChangePositionVoid();
    EXPECT_FALSE(store->_NPC_空闲岗位->activeSelf());
    EXPECT_TRUE(store->_NPC_你的岗位->activeSelf());
}

TEST_F(CivilServiceJobTest, PassRateByGrade) {
    struct Case {
        int grade, administration, charm, fame, rate;
    };
    for (const Case c : {Case{1, 2000, 500, 500, 60}, Case{2, 2000, 500, 500, 30}, Case{1, 4000, 1000, 1000, 100},
                         Case{1, 9000, 9000, 9000, 100}, Case{1, -9000, 0, 0, 0}}) {
        pc->职称级别 = c.grade;
        values->currentB2Value = c.administration;
        values->currentC4Value = c.charm;
        values->currentC1Value = c.fame;
        pc->计算升职通过率();
        EXPECT_EQ(pc->当前升职称通过率, c.rate) << c.grade << " " << c.administration;
    }
}

TEST_F(CivilServiceJobTest, AnApplicationIsDecidedWhenTheCounterReachesMinusOne) {
    Hire(500, 2000);
    values->currentC1Value = 500;
    NPC_Shengzhicheng::Instance()->申请升职();
    ASSERT_TRUE(OptionsOpen());
    EXPECT_EQ(Title(1), "提交升职申请\n(每5回合可申请一次)");
    Press(1);
    EXPECT_EQ(pc->是否提交升职申请, 1);
    EXPECT_EQ(pc->当前升职称通过率, 60);
    EXPECT_TRUE(Showing(1220001_row));
    ReadChain();
    NPC_Shengzhicheng::Instance()->申请升职();
    Press(1);
    EXPECT_TRUE(ToastShown("你已经提交过申请了,将在1-2回合出结果"));

    // The counter runs 0, -1: the round it reaches -1 decides, with a draw of 60 passing at 60 %.
    store->展示升职气泡的回合计数 = 0;
    engine::Random::Script({60});
    pc->申请升职结果();  // counter still 0: not yet
    EXPECT_EQ(pc->是否提交升职申请, 1);
    store->展示升职气泡的回合计数 = -1;
    pc->申请升职结果();
    engine::Random::ClearScript();
    EXPECT_EQ(pc->是否提交升职申请, 0);
    EXPECT_TRUE(Gov()->isRunning());
    EXPECT_EQ(Gov()->currentKey(), "升职成功");
    ReadTree(Gov());
    Frames(1);
    EXPECT_EQ(pc->职称级别, 2);
    EXPECT_EQ(pc->公务员月薪, 5700);
    EXPECT_TRUE(Has(pc->福利待遇文本->text, "中级公务员待遇"));

    // A failed draw at grade 2.
    pc->是否提交升职申请 = 1;
    pc->当前升职称通过率 = 30;
    engine::Random::Script({31});
    pc->申请升职结果();
    EXPECT_EQ(Gov()->currentKey(), "升职失败");
    Frames(1);
    EXPECT_EQ(pc->职称级别, 2);
}

TEST_F(CivilServiceJobTest, TheTopGradeKeepsAGrantedPromotionAndChangesNothing) {
    Hire();
    pc->职称级别 = 2;
    pc->是否升职 = true;
    Frames(1);
    EXPECT_EQ(pc->职称级别, 3);
    EXPECT_TRUE(Has(pc->福利待遇文本->text, "高级公务员待遇"));
    EXPECT_TRUE(Has(pc->福利待遇文本->text, "基础月薪：7000元"));
    EXPECT_TRUE(Has(pc->福利待遇文本->text, "住房补贴：1000元"));
    EXPECT_TRUE(Has(pc->福利待遇文本->text, "购房优惠：60%"));
    pc->是否升职 = true;
    Frames(1);
    EXPECT_EQ(pc->职称级别, 3);
    NPC_Shengzhicheng::Instance()->申请升职();
    Press(1);
    EXPECT_TRUE(ToastShown("已经达到最高职称级别"));
}

// Titles belong to the job: without it no grant raises the grade and no application counts.
TEST_F(CivilServiceJobTest, NoTitleGradeWithoutTheJob) {
    pc->是否升职 = true;
    Frames(1);
    EXPECT_EQ(pc->职称级别, 0);
    EXPECT_FALSE(pc->是否升职);

    NPC_Shengzhicheng::Instance()->申请升职();
    Press(1);
    EXPECT_TRUE(ToastShown("你还没有入职呢,考上公务员再来吧"));
    EXPECT_EQ(pc->是否提交升职申请, 0);

    // An application handed in before a dismissal is void once the job is gone.
    Hire();
    pc->是否提交升职申请 = 1;
    pc->当前升职称通过率 = 100;
    pc->今年累积旷工次数 = 11;
    pc->判断是否旷工的函数();
    ASSERT_EQ(pc->判断你是否已入职的变量, 0);
    Global()->Stop();
    store->展示升职气泡的回合计数 = -1;
    pc->申请升职结果();
    Frames(1);
    EXPECT_FALSE(Gov()->isRunning());
    EXPECT_EQ(pc->是否提交升职申请, 0);
    EXPECT_EQ(pc->职称级别, 0);
}

TEST_F(CivilServiceJobTest, TheWorkMemoShowsOnlyWhileEmployed) {
    pc->更新上班备忘录数据的函数();
    EXPECT_FALSE(pc->上班备忘录->activeSelf());
    pc->更新福利待遇显示的函数();
    EXPECT_EQ(pc->福利待遇文本->text, "当前未考入编制，不享受福利待遇");
    Hire();
    pc->请假次数 = 1;
    pc->连续旷工次数 = 2;
    pc->今年累积旷工次数 = 4;
    RoundManager::Instance()->Day = 13;
    pc->更新上班备忘录数据的函数();
    EXPECT_TRUE(pc->上班备忘录->activeSelf());
    EXPECT_EQ(pc->今日是否已上班文本->text, "今日是否已上班：<color=red>否");
    EXPECT_EQ(pc->本月请假次数文本->text, "本月请假次数：1次");
    EXPECT_EQ(pc->连续旷工文本->text, "连续旷工：2回合");
    EXPECT_EQ(pc->年累积旷工文本->text, "年累积旷工：4回合");
    EXPECT_EQ(pc->发工资倒计时文本->text, "发工资倒计时：6回合");
}

}  // namespace
