#include "TownScenario.h"
#include <gtest/gtest.h>

#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The civil-service exam through the host, from a new game: the site on the home computer with
// practice, a mock exam and the registration, the written exam in the school's classroom, the
// written score, the interview at the government centre and the total.
class ExamSiteScenarioTest : public TownScenario {
protected:
    ExamSiteScenarioTest() : TownScenario("county-town-exam", 23) {}

    // Taps through a tree's lines until `option` is offered, then picks it.
    std::string Pick(const std::string& option, std::initializer_list<double> draws = {}) {
        std::string s = session_->Screen();
        for (int i = 0; i < 10 && !Has(s, option); ++i) s = Do("p 继续");
        EXPECT_TRUE(Has(s, option)) << s;
        s = Do("w 0.5");
        return Choose(option, draws);
    }
    std::string OpenSite() {
        if (!Open("WINDOWS_11_Computer")) {
            std::string s = Do("t NPC_Computer");
            EXPECT_TRUE(Open("WINDOWS_11_Computer")) << s;
        }
        // Back to the desktop first, so the site opens afresh.
        if (ComputerPanelManager::Instance()->考公万事屋面板->activeSelf()) Do("p 返回桌面");
        return Do("p 考公万事屋");
    }
    void Sleep() {
        ASSERT_NO_FATAL_FAILURE(SleepIntoNextRound());
        CloseWindows(session_->Screen());
    }
};

TEST_F(ExamSiteScenarioTest, FromPracticeToTheTotalScore) {
    std::string s = NewGame();
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // The school and the government centre open through the story's civil-service message.
    EventAndStoryManager::Instance()->event12Judger = 1;
    values->currentA2Value = 100;

    s = OpenSite();
    ASSERT_TRUE(Has(s, "在线做题")) << s;
    EXPECT_TRUE(Has(s, "(15体力,递增)")) << s;
    s = Do("p 在线做题");
    s = Pick("静下心来，每道题都把考点推敲明白", {60});
    EXPECT_EQ(pc->已掌握题量, 78);
    EXPECT_EQ(store->是否首次在线做题, 1);
    s = ReadAll(s);

    // Weeks of practice later the mock exam opens up.
    pc->已掌握题量 = 300;
    values->currentA2Value = 100;
    s = OpenSite();
    s = Do("p 模拟考试");
    s = Pick("先跳过，把后面有把握的题做完再回来");
    s = ReadAll(s);
    EXPECT_EQ(pc->每日模拟考试次数, 1);
    EXPECT_GE(pc->已掌握题量, 300 + 150);  // at least 1.5 x 100

    // The registration round of the site's cycle.
    pc->已掌握题量 = 2500;
    pc->考公报名冷却回合数 = 5;
    s = OpenSite();
    ASSERT_TRUE(Has(s, "后结束报名")) << s;
    s = ReadAll(Do("p 报名考试"));
    EXPECT_EQ(pc->判断是否已报名的变量, 1);
    Do("p 关机");

    // Two nights on, the exam round: the classroom at the school.
    Sleep();
    Sleep();
    ASSERT_EQ(pc->考公报名持续时间和笔试回合数, 1);
    s = Travel("高中");
    s = ReadAll(Do("t 教室"));
    EXPECT_EQ(pc->判断是否已考试的变量, 1) << s;
    EXPECT_EQ(pc->出成绩时间, 3);

    // Two nights on, the written score; the site's score query shows it.
    Sleep();
    pc->已掌握题量 = 3500;  // studied hard meanwhile
    Sleep();
    ASSERT_EQ(pc->面试时间, 7);
    ASSERT_GE(pc->笔试成绩, 75);
    s = OpenSite();
    s = CloseWindows(Do("p 查询成绩"));  // the task's reward window comes over the scores
    EXPECT_TRUE(Has(s, "本轮考试成绩")) << s;
    EXPECT_TRUE(Has(s, "待公示")) << s;
    Do("p 关闭");
    Do("p 关机");

    // Two nights on, the interview desk is out at the government centre.
    Sleep();
    Sleep();
    ASSERT_EQ(pc->面试时间, 5);
    values->currentB2Value = 3000;
    Travel("政务中心");
    s = ReadTalk(Do("t 面试考场"));
    ASSERT_TRUE(Open("WINDOWS_2")) << s;
    if (Open("WINDOWS_2_Return")) s = Do("p 确定");  // the interview task's reward
    s = Do("w 0.5");
    s = Do("p 我要面试");
    s = Pick("轻轻敲门，听到“请进”再进去，向考官问好");
    s = Pick("只坐椅子的前三分之二，腰背挺直");
    s = ReadAll(s);
    EXPECT_EQ(pc->判断是否已面试, 1);

    // Two nights on, the total is out.
    Sleep();
    Sleep();
    EXPECT_EQ(pc->面试时间, 3);
    EXPECT_GT(pc->面试成绩, 0);
    EXPECT_EQ(pc->判断是否面试成功, 1);
    s = OpenSite();
    s = Do("p 查询成绩");
    EXPECT_TRUE(Has(s, "恭喜")) << s;
}

}  // namespace
