#include "GameHost.h"
#include "StoryTalk.h"
#include "TownScenario.h"
#include "game/town/MapsSwitchManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

// From a new game, the characters' event cards as the player meets them, each with its result on
// closing: the bed's and the one after confessing to 艾薇 in the phone; 小花's and 艾薇's by their
// touches.
class NpcEventCardsScenarioTest : public GameHost {
protected:
    // The card shows its close button a second after it opens.
    std::string CloseCard() {
        Do("w 1.2");
        std::string s = Do("p 关闭");
        EXPECT_FALSE(Open("WINDOWS_14_RandomFeedback")) << s;
        return s;
    }
    // Confirms the value-change window and any stage promotion the changes brought.
    std::string ConfirmValues(std::string s) {
        EXPECT_TRUE(Open("WINDOWS_2_Return")) << s;
        for (int i = 0; i < 10; ++i) {
            if (Open("WINDOWS_2_Return")) s = Do("p 确定");
            else if (Open("WINDOWS_17")) s = Do("p 好的");
            else break;
        }
        return s;
    }
};

TEST_F(NpcEventCardsScenarioTest, BedAndConfessionCardsFromANewGame) {
    Start();
    Do("p 新游戏");
    ReadOn("");
    ValueManager* values = ValueManager::Instance();
    EventAndStoryManager* story = EventAndStoryManager::Instance();

    // The bed, once 小花 likes the player a little: a card instead of the bed's options.
    values->XiaohuaFavorability = 12;
    values->currentA4Value = 80;
    std::string s = Do("t 床");
    ASSERT_TRUE(Open("WINDOWS_14_RandomFeedback")) << s;
    EXPECT_TRUE(Has(s, "人物事件")) << s;
    EXPECT_TRUE(Has(s, "歪脖子枣树")) << s;
    ExpectNoIds(s);
    s = ConfirmValues(CloseCard());
    EXPECT_EQ(values->XiaohuaFavorability, 14);
    EXPECT_EQ(values->currentA4Value, 83);
    s = Do("t 床");
    EXPECT_TRUE(Has(s, "睡觉")) << s;  // the card came once
    Do("p 关闭");

    PhoneManager* phone = PhoneManager::Instance();
    A2_SceneObjectManager::Instance()->BoolChatFriend_aiwei = true;
    phone->ChatFriend_AiWei = phone->AddNewFriend("艾薇", "艾薇好友列表消息绿点", phone->ChatFriendHeadImage_Aiwei,
                                                  phone->ChatMessagePanel_AiWei);

    // Confessing to 艾薇 in the phone after her key moment: her card when the talk has been read.
    values->AiweiFavorability = 70;
    story->Event_Aiwei_6_Judger_分支 = 1;
    WIN6_And_Relation_Manager::Instance()->艾薇表白成功率 = 100;
    Do("p 手机");
    Do("p 微信");
    Do("p 艾薇");
    Do("w 1");
    Do("p 跟她表白");
    s = Do("p WINDOWS_7_Options1");
    s = Do("w 20");
    ASSERT_TRUE(Open("WINDOWS_14_RandomFeedback")) << s;
    EXPECT_TRUE(Has(s, "只想画画")) << s;
    for (int i = 0; i < 10 && Open("WINDOWS_1"); ++i) s = Do("p Btn_Next");
    const int mood = values->currentA4Value;
    s = ConfirmValues(CloseCard());
    EXPECT_EQ(story->Event_Aiwei_6_Judger_分支, 2);
    EXPECT_EQ(values->AiweiFavorability, 73);
    EXPECT_EQ(values->currentA4Value, std::min(100, mood + 5));
    ExpectNoIds(s);
}

class NpcEventCardsTownScenarioTest : public TownScenario {
protected:
    NpcEventCardsTownScenarioTest() : TownScenario("county-town-npc-cards", 23) {}
    static bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }
    std::string Travel(const std::string& place) {
        TownScenario::Travel(place);
        story_talk::ReadThrough(*session_);
        return session_->Screen();
    }
    std::string CloseCard() {
        Do("w 1.2");
        std::string s = Do("p 关闭");
        EXPECT_FALSE(Open("WINDOWS_14_RandomFeedback")) << s;
        for (int i = 0; i < 10; ++i) {
            if (Open("WINDOWS_2_Return")) s = Do("p 确定");
            else if (Open("WINDOWS_17")) s = Do("p 好的");
            else break;
        }
        return s;
    }
};

TEST_F(NpcEventCardsTownScenarioTest, XiaohuaAndAiweiCardsComeWithTheirTouches) {
    std::string s = Do("p 新游戏");
    story_talk::ReadThrough(*session_);
    ValueManager* values = ValueManager::Instance();
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    MapsSwitchManager::Instance()->判断旧宅地图是否激活的值 = 1;  // the old home, through the story's message

    s = Travel("老家旧宅");
    s = TalkTo("小花");  // the first meeting
    values->XiaohuaFavorability = 30;
    s = Do("t 小花");
    ASSERT_TRUE(Open("WINDOWS_14_RandomFeedback")) << s;
    EXPECT_TRUE(Has(s, "帮我看看哪件好")) << s;
    const int xiaohua = values->XiaohuaFavorability;
    s = CloseCard();
    EXPECT_EQ(story->Event_Xiaohua_2_Judger, 1);
    EXPECT_EQ(values->XiaohuaFavorability, xiaohua + 3);

    s = Travel("广告店");
    s = TalkTo("艾薇", {2});  // the first meeting
    values->AiweiFavorability = 20;
    s = Do("t 艾薇");
    ASSERT_TRUE(Open("WINDOWS_14_RandomFeedback")) << s;
    EXPECT_TRUE(Has(s, "电脑终于又亮了")) << s;
    const int aiwei = values->AiweiFavorability;
    s = CloseCard();
    EXPECT_EQ(story->Event_Aiwei_修电脑_Judger, 1);
    EXPECT_EQ(values->AiweiFavorability, aiwei + 3);
}

}  // namespace
