#include "GameHost.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

// From a new game, the characters' event cards as the player meets them, each with its result on
// closing: the bed's, 小花's and 艾薇's, and the card after confessing to 艾薇 in the phone.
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

TEST_F(NpcEventCardsScenarioTest, CardsOfTheBedXiaohuaAndAiweiFromANewGame) {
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

    // 小花's dress card and 艾薇's computer, as their touches open them.
    values->XiaohuaFavorability = 30;
    story->NpcEvents("Event_Xiaohua_2");
    s = Do("w 0.5");
    EXPECT_TRUE(Has(s, "帮我看看哪件好")) << s;
    ExpectNoIds(s);
    ConfirmValues(CloseCard());
    EXPECT_EQ(values->XiaohuaFavorability, 33);

    PhoneManager* phone = PhoneManager::Instance();
    A2_SceneObjectManager::Instance()->BoolChatFriend_aiwei = true;
    phone->ChatFriend_AiWei = phone->AddNewFriend("艾薇", "艾薇好友列表消息绿点", phone->ChatFriendHeadImage_Aiwei,
                                                  phone->ChatMessagePanel_AiWei);
    values->AiweiFavorability = 20;
    story->NpcEvents("Event_Aiwei_2");
    s = Do("w 0.5");
    EXPECT_TRUE(Has(s, "电脑终于又亮了")) << s;
    ConfirmValues(CloseCard());
    EXPECT_EQ(values->AiweiFavorability, 23);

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

}  // namespace
