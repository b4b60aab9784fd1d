#include "GameHost.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

// The phone through the host, from a new game, as a player presses it: every press reaches its button.
class PhoneScenarioTest : public GameHost {
protected:
    PhoneScenarioTest() { pressesMustReach = true; }
};

// News of a random event and of the competition's registration arrive; the player opens the phone,
// reads them, signs up twice and puts the phone away, which reads the rest.
TEST_F(PhoneScenarioTest, NewsAppReadAndSignUp) {
    NewGame();
    PhoneManager* phone = PhoneManager::Instance();
    phone->CreateNews(3);
    phone->CreateNews(1);
    session->Settle();
    ASSERT_EQ(phone->新闻信息DataListT.size(), 2u);

    std::string s = Do("p 手机");
    ASSERT_TRUE(Open("WINDOWS_4_Phone")) << s;
    s = Do("p 新闻");
    EXPECT_TRUE(Has(s, "今日新闻")) << s;
    EXPECT_TRUE(Has(s, "广告店紧急招工")) << s;
    s = Do("p 广告店紧急招工");
    EXPECT_TRUE(Has(s, "兼职待遇比平时更高")) << s;
    EXPECT_FALSE(Has(s, "我要报名参加线下赛")) << s;
    s = Do("p 返回列表");
    s = Do("p 线下赛即将举行");
    ASSERT_TRUE(Has(s, "我要报名参加线下赛")) << s;
    s = Do("p 我要报名参加线下赛");
    EXPECT_EQ(EventAndStoryManager::Instance()->GameCompetitionIndex, 1);
    s = Do("p 我要报名参加线下赛");
    EXPECT_TRUE(Has(s, "你已报名,记得准时到线下网咖参加比赛")) << s;
    s = Do("p 收起手机");
    EXPECT_FALSE(Open("WINDOWS_4_Phone")) << s;
    EXPECT_FALSE(Ui_Manager::Instance()->WINDOWS_4_Phone->activeSelf());
    EXPECT_TRUE(phone->消息绿点ListT.empty());
}

// The chat app: the mother's chat from the start; 艾薇, once she is a friend, with her daily buttons
// and the confession window; the work leader with the leave request.
TEST_F(PhoneScenarioTest, ChatAppFriendsButtonsConfessionAndLeave) {
    NewGame();
    PhoneManager* phone = PhoneManager::Instance();
    phone->CreateChatMessage(phone->ChatFriend_mother.get(), "老妈好友列表消息绿点", phone->ChatFriendHeadImage_mother,
                             phone->ChatMessagePanel_Mother.get(), "儿子，在县城住得还习惯吗？");
    session->Settle();
    std::string s = Do("p 手机");
    ASSERT_TRUE(Open("WINDOWS_4_Phone")) << s;
    s = Do("p 微信");
    EXPECT_TRUE(Has(s, "老妈")) << s;
    s = Do("p 老妈");
    EXPECT_TRUE(Has(s, "儿子，在县城住得还习惯吗？")) << s;
    EXPECT_TRUE(phone->消息绿点ListT.empty());
    s = Do("p 返回好友列表");

    // 艾薇 becomes a friend as the relationship code adds her, and writes first.
    A2_SceneObjectManager::Instance()->BoolChatFriend_aiwei = true;
    phone->ChatFriend_AiWei = phone->AddNewFriend("艾薇", "艾薇好友列表消息绿点", phone->ChatFriendHeadImage_Aiwei,
                                                  phone->ChatMessagePanel_AiWei);
    phone->Add好友名称Data("艾薇");
    phone->CreateChatMessage(phone->ChatFriend_AiWei.get(), "艾薇好友列表消息绿点", phone->ChatFriendHeadImage_Aiwei,
                             phone->ChatMessagePanel_AiWei.get(), "加上啦，以后常联系~");
    session->Settle();
    s = Do("p 艾薇");
    EXPECT_TRUE(Has(s, "加上啦，以后常联系~")) << s;
    ASSERT_TRUE(Has(s, "兴趣探讨 (0/1次)")) << s;
    s = Do("p 兴趣探讨");
    EXPECT_TRUE(Has(s, "你对她的兴趣不太了解（需美术大于100）")) << s;
    s = Do("p 日常闲聊");
    EXPECT_EQ(WIN6_And_Relation_Manager::Instance()->AiweiDailyTalkTimes, 1);
    // The chat plays out in her panel; its favourability brings the promotion and value windows.
    s = Do("w 20");
    EXPECT_EQ(ValueManager::Instance()->AiweiFavorability, 2) << s;
    if (Open("WINDOWS_17")) s = Do("p 好的");
    if (Open("WINDOWS_2_Return")) s = Do("p 确定");
    s = Do("p 返回好友列表");
    ValueManager::Instance()->AiweiFavorability = 70;
    s = Do("p 艾薇");
    ASSERT_TRUE(Has(s, "跟她表白")) << s;
    s = Do("p 跟她表白");
    ASSERT_TRUE(Has(s, "确定跟艾薇表白吗")) << s;
    s = Do("p 还在犹豫中");
    EXPECT_FALSE(Has(s, "确定跟艾薇表白吗")) << s;
    s = Do("p 返回好友列表");

    // Hired in the civil service: the work leader's chat and a leave request.
    ComputerPanelManager::Instance()->判断你是否已入职的变量 = 1;
    phone->ChatFriend_入职负责人 = phone->AddNewFriend("单位领导", "入职负责人好友列表消息绿点",
                                                       phone->ChatFriendHeadImage_入职负责人,
                                                       phone->ChatMessagePanel_入职负责人);
    phone->Add好友名称Data("单位领导");
    session->Settle();
    s = Do("p 单位领导");
    ASSERT_TRUE(Has(s, "请假")) << s;
    s = Do("p 请假");
    EXPECT_TRUE(Has(s, "可以,记得不要影响到工作")) << s;
    EXPECT_EQ(ComputerPanelManager::Instance()->请假次数, 1);
    for (int i = 0; i < 10 && Open("WINDOWS_1"); ++i) s = Do("p Btn_Next");
    s = Do("p 收起手机");
    EXPECT_FALSE(Open("WINDOWS_4_Phone")) << s;
}

}  // namespace
