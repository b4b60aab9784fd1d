#include "StoryTalk.h"
#include "TownScenario.h"
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// 小花, 艾薇 and 何同学 through the host, from a new game: each met at each of their three places,
// a story tree read with its choice taken, and 艾薇's designer job with its difficult client.
class CloseCharactersScenarioTest : public TownScenario {
protected:
    CloseCharactersScenarioTest() : TownScenario("county-town-close-characters", 23) {}
    std::string Travel(const std::string& place) {
        TownScenario::Travel(place);
        story_talk::ReadThrough(*session_);
        return session_->Screen();
    }
    // The relation panel is up for `who`. What it offers is the panel's own scenario; here it is
    // only put away again.
    std::string PanelFor(std::string s, const char* who) {
        EXPECT_TRUE(Open("WINDOWS_6_NPC")) << s;
        EXPECT_TRUE(Has(s, who)) << s;
        Ui_Manager::Instance()->Hide_WINDOWS_6();
        return CloseWindows(session_->Screen());
    }
    bool TreeOpen() const { return Open("WINDOWS_1_new") || Open("WINDOWS_14_new") || Open("WINDOWS_16"); }
    // Reads a story tree through, taking the options whose texts are given, in turn.
    std::string ReadTree(std::string s, std::initializer_list<const char*> choices = {}) {
        auto next = choices.begin();
        for (int i = 0; i < 60 && TreeOpen(); ++i) {
            if (next != choices.end() && Has(s, *next)) {
                s = Do(std::string("p ") + *next);
                ++next;
            } else {
                s = Do("p Btn_Next");
            }
        }
        EXPECT_FALSE(TreeOpen()) << s;
        EXPECT_EQ(next, choices.end()) << s;
        return CloseWindows(s);
    }
};

TEST_F(CloseCharactersScenarioTest, NewGameMeetsEachOfThemAtEveryPlace) {
    std::string s = Do("p 新游戏");
    ASSERT_EQ(session_->Capture().sceneName, "MainScene") << s;
    story_talk::ReadThrough(*session_);
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    // The old home, the school and the government centre open through the story's messages.
    MapsSwitchManager::Instance()->判断旧宅地图是否激活的值 = 1;
    story->event12Judger = 1;

    // Before anyone is met, each waits at the place of the first meeting.
    s = Travel("老家旧宅");
    ASSERT_TRUE(Has(s, "小花")) << s;
    s = TalkTo("小花");
    EXPECT_EQ(store->XiaohuaTalkingTimes, 1);
    // Later, with event 5 open: the tree plays, and the key moment is taken.
    values->XiaohuaFavorability = 55;
    story->Event_Xiaohua_2_Judger = 1;
    story->Event_Xiaohua_5_Judger = 1;
    s = Do("t 小花");
    ASSERT_TRUE(TreeOpen()) << s;
    EXPECT_TRUE(Open("WINDOWS_1_new")) << "her story speaks in the talk window\n" << s;
    s = ReadTree(s, {"不走了"});
    EXPECT_EQ(story->Event_Xiaohua_5_Judger, 2);
    EXPECT_EQ(story->Event_Xiaohua_7_Judger, 1);

    s = Travel("广告店");
    ASSERT_TRUE(Has(s, "艾薇")) << s;
    s = TalkTo("艾薇", {2});
    EXPECT_EQ(store->AiweiTalkingTimes, 1);
    EXPECT_EQ(story->AiweiTalkingFirstRound, 1);
    // The next round she offers the designer job beside her panel: a piece-rate shift, then a
    // fixed-wage one that brings the difficult client.
    RoundManager::Instance()->Round = 2;
    s = TalkTo("艾薇", {2});
    ASSERT_TRUE(Open("WINDOWS_2")) << s;
    ASSERT_TRUE(Has(s, "能者多拿")) << s;
    const int cash = values->currentA1Value;
    s = Choose("能者多拿");
    EXPECT_EQ(values->currentA1Value, cash + 50);
    s = PanelFor(s, "艾薇");
    values->currentA2Value = 100;
    s = TalkTo("艾薇", {2});
    s = Choose("固定薪资", {2});
    ASSERT_TRUE(Open("WINDOWS_14_RandomFeedback")) << s;
    s = Do("w 0.5");
    s = ReadTalk(Do("p 重新设计"));
    s = CloseWindows(s);
    EXPECT_EQ(story->InAiWeiWorkingTimes, 1);
    EXPECT_EQ(values->currentA1Value, cash + 150);
    if (Open("WINDOWS_6_NPC")) s = PanelFor(s, "艾薇");

    s = Travel("高中");
    ASSERT_TRUE(Has(s, "何同学")) << s;
    s = Do("t 何同学");
    s = ReadTree(s);
    EXPECT_EQ(store->何同学TalkingTimes, 1);
    values->HetongxueFavorability = 10;
    s = Do("t 何同学");
    s = ReadTree(s);
    EXPECT_EQ(story->Event_Hetongxue_1_Judger, 1);
    EXPECT_EQ(story->Event_Hetongxue_2_Judger, 1);

    // Once met they move about; this round each is where the player goes.
    for (auto* r : {&store->_NPC_Xiaohua_market, &store->_NPC_Xiaohua_hospital, &store->_NPC_aiwei_stadium,
                    &store->_NPC_aiwei_governmentCenter, &store->_NPC_何同学_网咖, &store->_NPC_何同学_集市})
        (*r)->SetActive(true);
    values->HetongxueFavorability = 5;  // his market event waits for 25

    // 小花's first talks at the market and the hospital end in her relation panel.
    s = Travel("菜市场");
    s = TalkTo("小花");
    EXPECT_EQ(store->xiaoHua_market_TakingTimes, 1);
    s = PanelFor(s, "小花");
    s = Do("t 何同学");
    s = ReadTree(s);
    EXPECT_TRUE(store->何同学集市首次对话);

    s = Travel("医院");
    s = TalkTo("小花");
    EXPECT_EQ(store->xiaoHua_Hospital_TakingTimes, 1);
    s = PanelFor(s, "小花");

    s = Travel("网咖");
    s = Do("t 何同学");
    s = ReadTree(s);
    EXPECT_TRUE(store->何同学网咖首次对话);

    s = Travel("体育场");
    s = Do("t 艾薇");
    s = ReadTree(s);
    EXPECT_EQ(story->Event_Aiwei_体育场首次对话_Judger, 1);

    s = Travel("政务中心");
    s = Do("t 艾薇");
    s = ReadTree(s);
    EXPECT_EQ(story->Event_Aiwei_政务中心首次对话_Judger, 1);
}

}  // namespace
