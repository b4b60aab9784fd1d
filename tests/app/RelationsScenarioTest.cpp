#include <gtest/gtest.h>

#include <string>

#include "StoryTalk.h"
#include "TownScenario.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/PlanWindowsManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

// A button's text, shown or lying under the window on top.
bool SomeButtonReads(host::Session& session, std::string_view part) {
    for (const auto& b : session.Capture().buttons)
        if (b.text.find(part) != std::string::npos) return true;
    return false;
}

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The relationships through the host, from a new game: a phone friend made by a game of
// basketball, the friend's first message and a phone chat, the relation panel with its buttons,
// the promotion window, a date, and the last steps into the ending.
class RelationsScenarioTest : public TownScenario {
protected:
    RelationsScenarioTest() : TownScenario("county-town-relations", 23) {}

    WIN6_And_Relation_Manager* rel() { return WIN6_And_Relation_Manager::Instance(); }
    // A touch of someone the player already knows, with no story event due, opens the panel.
    std::string TouchFor(const std::string& who) {
        if (Open("WINDOWS_6_NPC")) Do("p 点击空白处返回");
        std::string s = Do("t " + who);
        s = Do("w 0.5");  // the guard against stray presses lifts
        EXPECT_TRUE(Open("WINDOWS_6_NPC")) << s;
        return s;
    }
    // Taps through a tree's lines; stops at a choice or when the tree has ended.
    std::string ReadTree(std::string s) {
        for (int i = 0; i < 12; ++i) {
            s = Do("w 0.5");
            if (!Open("WINDOWS_1_new") || !Has(s, "继续")) break;
            s = Do("p 继续");
        }
        return s;
    }
    // Reads whatever is up (talk, trees, arrival scenes) and closes the value and promotion windows.
    std::string ReadAll(std::string s) {
        for (int i = 0; i < 40; ++i) {
            s = Do("w 0.5");
            if ((Open("WINDOWS_1_new") || Open("WINDOWS_14_new") || Open("WINDOWS_16")) && Has(s, "继续"))
                s = Do("p 继续");
            else if (Open("WINDOWS_1"))
                s = Do("p Btn_Next");
            else if (Open("WINDOWS_17"))
                s = Do("p 好的");
            else if (Open("WINDOWS_2_Return") && !Open("WINDOWS_2"))
                s = Do("p 确定");
            else
                break;
        }
        return s;
    }
};

TEST_F(RelationsScenarioTest, PhoneFriendChatPanelAndDate) {
    NewGame();
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    values->HetongxueFavorability = 5;  // they have met

    // A game of basketball raises his favourability: a phone friend and the first stage.
    std::string s = Travel("体育场");
    s = TalkTo("篮球场");
    ASSERT_TRUE(Has(s, "与何同学打篮球")) << s;
    engine::Random::Script({0});
    s = Do("p 与何同学打篮球");
    engine::Random::ClearScript();
    ASSERT_TRUE(Open("WINDOWS_17")) << s;
    EXPECT_TRUE(Has(s, "普通朋友")) << s;
    EXPECT_TRUE(Has(s, "你们互相添加了微信")) << s;
    s = CloseWindows(s);
    EXPECT_FALSE(Open("WINDOWS_17")) << s;
    EXPECT_TRUE(store->BoolChatFriend_Hetongxue);
    EXPECT_EQ(rel()->何同学当前关系阶段, 1);

    // His first message in the phone; the answer unlocks the daily buttons.
    s = Do("p 手机");
    s = Do("p 微信");
    ASSERT_TRUE(Has(s, "何同学")) << s;
    s = Do("p 何同学");
    EXPECT_TRUE(Has(s, "行了,加上了")) << s;
    s = Do("p ok,回聊");
    EXPECT_TRUE(Has(s, "ok,回聊")) << s;
    s = Do("p 返回好友列表");
    s = Do("p 何同学");
    ASSERT_TRUE(Has(s, "日常闲聊 (0/1次)")) << s;
    const int before = values->HetongxueFavorability;
    s = Do("p 日常闲聊");
    s = Do("w 20");
    EXPECT_EQ(values->HetongxueFavorability, before + 2) << s;
    s = CloseWindows(s);
    s = Do("p 返回好友列表");
    EXPECT_TRUE(Has(s, "好感度： 8\n")) << s;
    s = Do("p 收起手机");
    EXPECT_FALSE(Open("WINDOWS_4_Phone")) << s;

    // At school: the first meeting; with his first story told, a touch then opens his panel.
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    story->event12Judger = 1;  // the school opens through the story's message
    store->_NPC_何同学_学校->SetActive(true);  // where he is this round
    s = ReadAll(Travel("高中"));
    s = ReadAll(Do("t 何同学"));
    EXPECT_EQ(store->何同学TalkingTimes, 1) << s;
    story->Event_Hetongxue_1_Judger = 1;

    // The relation panel: chatted already today, a discussion in the talk window.
    s = TouchFor("何同学");
    EXPECT_TRUE(Has(s, "普通朋友")) << s;
    EXPECT_TRUE(Has(s, "1/1次")) << s;
    s = Do("p WIN6_Btn_Chat");
    EXPECT_TRUE(Has(s, "闲聊太频繁了也不好")) << s;
    const int stamina = values->currentA2Value;
    s = Do("p WIN6_Btn_Discuss");
    ASSERT_TRUE(Open("WINDOWS_1")) << s;
    s = CloseWindows(s);
    EXPECT_EQ(values->currentA2Value, stamina - 10) << s;
    EXPECT_EQ(rel()->HetongxueDailyDiscussTimes, 1);
    s = TouchFor("何同学");
    s = Do("p 点击空白处返回");
    EXPECT_FALSE(Open("WINDOWS_6_NPC")) << s;

    // Close friends go out to play: the play button, his tree and what it gives.
    story->Event_Hetongxue_10_Judger = 1;
    values->HetongxueFavorability = 75;
    values->currentA2Value = 100;
    s = TouchFor("何同学");
    ASSERT_TRUE(Has(s, "约 玩")) << s;
    s = Do("p WIN6_Btn_Dating");
    s = ReadTree(s);
    ASSERT_TRUE(Has(s, "去网咖开黑")) << s;
    s = Do("p 去网咖开黑");
    s = ReadTree(s);
    s = CloseWindows(s);
    EXPECT_EQ(values->HetongxueFavorability, 80) << s;
    EXPECT_EQ(values->currentA2Value, 75);
    EXPECT_EQ(rel()->HetongxueDailyDatingTimes, 1);

    // Friends now, his evening call is on the bedtime plan.
    s = Do("p 点击空白处返回");
    s = Travel("家");
    s = Do("t 床");
    ASSERT_TRUE(Has(s, "睡觉")) << s;
    s = Do("w 0.5");
    s = Do("p 晚点再睡");
    ASSERT_TRUE(Open("WINDOWS_9_Plan")) << s;
    if (!Has(s, "和何同学开黑")) s = Do("p Btn_Tabs2");
    ASSERT_TRUE(Has(s, "和何同学开黑")) << s;
    s = Do("p 和何同学开黑");
    s = Do("p 去睡觉");
    if (Has(s, "重新安排")) s = Do("p Btn_Confirm");
    s = Do("w 1");
    s = Do("p 下一步");
    s = Do("p 进入下一回合");
    s = Do("w 3");
    story_talk::ReadThrough(*session_);
    s = CloseWindows(session_->Screen());
    EXPECT_GT(PlanWindowsManager::Instance()->schedule_2_4, 0) << s;
    EXPECT_EQ(rel()->HetongxueDailyDatingTimes, 0) << "a new round";

    // A gift opens the gift bag for him; this round he is at school again.
    store->_NPC_何同学_学校->SetActive(true);
    s = ReadAll(Travel("高中"));
    s = TouchFor("何同学");
    s = Do("p WIN6_Btn_Gift");
    EXPECT_TRUE(Open("WINDOWS_13_GiftBackpack")) << s;
}

TEST_F(RelationsScenarioTest, MarriageLeadsIntoTheEnding) {
    NewGame();
    ValueManager* values = ValueManager::Instance();
    // 艾薇 said yes long ago, her family's story is told, and the house and the car are bought.
    rel()->AiweiRelation = 1;
    rel()->艾薇结婚条件序号 = 2;
    EventAndStoryManager::Instance()->Event_Aiwei_7_Judger = 2;
    A2_SceneObjectManager::Instance()->房子等级 = A2_SceneObjectManager::Instance()->车子等级 = 1;
    values->AiweiFavorability = 99;
    // They met at the ad shop and at the stadium before; this round she is at the stadium.
    EventAndStoryManager::Instance()->AiweiTalkingFirstRound = 1;
    EventAndStoryManager::Instance()->Event_Aiwei_体育场首次对话_Judger = 1;
    A2_SceneObjectManager::Instance()->_NPC_aiwei_stadium->SetActive(true);

    std::string s = ReadAll(Travel("体育场"));
    s = TouchFor("艾薇");
    ASSERT_TRUE(Has(s, "结 婚")) << s;
    s = Do("p WIN6_Btn_Marry");
    ASSERT_TRUE(Open("WINDOWS_7")) << s;
    EXPECT_TRUE(Has(s, "是否现在求婚")) << s;
    s = Do("p 确认!");
    EXPECT_EQ(rel()->AiweiRelation, 2);
    s = ReadTree(s);
    EXPECT_TRUE(Open("OutComeConfirmWindwos")) << s;
    EXPECT_TRUE(Has(s, "标准通关")) << s;
    // Reading it opens the ending's own page.
    s = Do("p 阅读结局");
    EXPECT_TRUE(Open("OutCome")) << s;
}

TEST_F(RelationsScenarioTest, SwornFriendshipWaitsForTheCash) {
    NewGame();
    ValueManager* values = ValueManager::Instance();
    EventAndStoryManager::Instance()->Event_Hetongxue_10_Judger = 2;
    values->HetongxueFavorability = 99;
    rel()->何同学患难之交所需金钱 = 50000;
    values->currentA1Value = 2000;
    // Old classmates long since: met at school, his first story told.
    EventAndStoryManager::Instance()->event12Judger = 1;
    EventAndStoryManager::Instance()->Event_Hetongxue_1_Judger = 1;
    A2_SceneObjectManager::Instance()->何同学TalkingTimes = 1;
    A2_SceneObjectManager::Instance()->_NPC_何同学_学校->SetActive(true);  // where he is this round

    std::string s = ReadAll(Travel("高中"));
    s = TouchFor("何同学");
    ASSERT_TRUE(Has(s, "患难之交")) << s;
    s = Do("p WIN6_Btn_Marry");
    EXPECT_TRUE(Has(s, "他还缺")) << s;
    EXPECT_FALSE(Open("WINDOWS_7")) << s;

    values->currentA1Value = 50000;
    s = Do("w 7");
    s = TouchFor("何同学");
    s = Do("p WIN6_Btn_Marry");
    ASSERT_TRUE(Open("WINDOWS_7")) << s;
    s = Do("p 确认!");
    EXPECT_EQ(rel()->HetongxueRelation, 2);
    s = ReadTree(s);
    EXPECT_TRUE(Open("OutComeConfirmWindwos")) << s;
}

}  // namespace

namespace {

// The open panel follows what its buttons did: the discussion's and the outing's counts show at
// once, not only when the panel is opened again.
TEST_F(RelationsScenarioTest, ThePanelShowsTheDaysCountsAsTheyChange) {
    NewGame();
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    // Close friends who met at school long ago, his first story told; he is at school this round.
    values->HetongxueFavorability = 75;
    store->何同学TalkingTimes = 1;
    story->Event_Hetongxue_1_Judger = 1;
    story->event12Judger = 1;
    store->_NPC_何同学_学校->SetActive(true);
    std::string s = ReadAll(Travel("高中"));
    values->currentA2Value = 100;

    s = TouchFor("何同学");
    ASSERT_TRUE(Has(s, "兴趣探讨 0/1次")) << s;
    ASSERT_TRUE(Has(s, "约 玩 0/1次")) << s;
    s = CloseWindows(Do("p WIN6_Btn_Discuss"));
    ASSERT_EQ(rel()->HetongxueDailyDiscussTimes, 1);
    ASSERT_TRUE(Open("WINDOWS_6_NPC")) << s;
    EXPECT_TRUE(Has(s, "兴趣探讨 1/1次")) << s;

    s = Do("p WIN6_Btn_Dating");
    s = ReadTree(s);
    EXPECT_TRUE(SomeButtonReads(*session_, "约 玩 1/1次")) << s;
}

}  // namespace

namespace {

// One confession a game. 小花 says yes on the phone; her chat then offers the daily chat again,
// and however much she likes the player later, no second roll replays the confession or sets
// her favourability back.
TEST_F(RelationsScenarioTest, AConfessionThatSucceededIsNotOfferedAgain) {
    NewGame();
    ValueManager* values = ValueManager::Instance();
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    // Her story has come far enough, and she would say yes.
    story->Event_Xiaohua_4_Judger = 2;
    story->Event_Xiaohua_7_Judger = 1;
    rel()->小花表白成功率 = 100;
    rel()->小花当前关系阶段 = 3;
    values->XiaohuaFavorability = 70;
    rel()->AddXiaohuaChatFriends();
    std::string s = CloseWindows(Do("w 1"));

    s = Do("p 手机");
    s = Do("p 微信");
    s = Do("p 小花");
    s = Do("p 回复：  会的");
    s = Do("w 2");
    s = Do("p 返回好友列表");
    s = Do("p 小花");
    ASSERT_TRUE(Has(s, "跟她表白")) << s;
    s = Do("p 跟她表白");
    ASSERT_TRUE(Open("WINDOWS_7")) << s;
    s = Do("p WINDOWS_7_Options1");
    s = Do("w 30");
    EXPECT_EQ(rel()->XiaohuaRelation, 1) << s;
    EXPECT_EQ(rel()->PlayerCurrentRelationStatus, 1);
    EXPECT_EQ(values->XiaohuaFavorability, 71);
    s = CloseWindows(s);

    // She grows fonder; her chat, still open, offers what partners do.
    values->XiaohuaFavorability = 85;
    if (!Open("WINDOWS_4_Phone")) s = Do("p 手机");
    s = Do("w 1");
    EXPECT_FALSE(Has(s, "跟她表白")) << s;
    if (Has(s, "跟她表白")) {  // a press of what is left of the offer changes nothing
        s = Do("p 跟她表白");
        if (Open("WINDOWS_7")) s = Do("p WINDOWS_7_Options1");
        s = Do("w 30");
    }
    EXPECT_EQ(values->XiaohuaFavorability, 85) << s;
    EXPECT_EQ(rel()->XiaohuaRelation, 1);
    EXPECT_EQ(rel()->小花表白失败后冷却, 0);
}

}  // namespace
