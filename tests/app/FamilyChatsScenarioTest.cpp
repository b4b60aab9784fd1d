#include <string>

#include "StoryTalk.h"
#include "TownScenario.h"
#include "game/core/RoundManager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The family's and the former colleagues' chats through the host, from a new game: fifteen rounds
// slept at home, each round's chat answered on the phone as it comes (the phone opens on some, the
// others light the mother's or the brother's dot), then the chats the town's happenings and the
// father's debt bring.
class FamilyChatsScenarioTest : public TownScenario {
protected:
    FamilyChatsScenarioTest() : TownScenario("county-town-family-chats", 5) {}

    EventAndStoryManager* story() const { return EventAndStoryManager::Instance(); }
    // Whether a line was said in a friend's chat.
    static bool Said(const std::string& who, const std::string& part) {
        for (const auto& r : PhoneManager::Instance()->微信对话DataListT)
            if (r.聊天对象 == who && Has(r.说话内容, part)) return true;
        return false;
    }
    std::string Sleep() {
        std::string s = Do("t 床");
        EXPECT_TRUE(Has(s, "睡觉")) << s;
        Do("p 睡觉");
        Do("p 下一步");
        Do("p 进入下一回合");
        return CloseWindows(session_->Screen());
    }
};

TEST_F(FamilyChatsScenarioTest, FifteenRoundsOfChatsAnsweredOnThePhone) {
    Do("p 新游戏");
    std::string s = ReadTalk(session_->Screen());
    // Round 1's talk ends on the phone, open on the mother's message.
    ASSERT_TRUE(Open("WINDOWS_4_Phone")) << s;
    ASSERT_TRUE(Has(s, "回复： 能卖多少钱?")) << s;
    s = Do("p 收起手机");
    EXPECT_TRUE(Open("WINDOWS_4_Phone")) << s;  // the chat keeps the player in
    EXPECT_GT(story_talk::AnswerStoryChats(*session_), 0);
    s = CloseWindows(session_->Screen());
    EXPECT_TRUE(story()->event2Judger);
    EXPECT_TRUE(MapsSwitchManager::Instance()->判断旧宅地图是否激活的值 == 1);

    struct Round {
        int round;
        bool EventAndStoryManager::*flag;
        const char* who;
        const char* line;
    };
    const Round rounds[] = {
        {2, &EventAndStoryManager::event9Judger, "前同事阿华", "只有你的审美我信得过"},
        {3, &EventAndStoryManager::event12Judger, "老妈", "政务中心那边在招助理"},
        {4, &EventAndStoryManager::event6Judger, "老妈", "知道了妈，不用担心"},
        {5, &EventAndStoryManager::event10Judger, "老妈", "懂事的孩子"},
        {6, &EventAndStoryManager::event11Judger, "老哥", "别打水漂就谢天谢地了"},
        {8, &EventAndStoryManager::event14Judger, "老妈", "等你好消息"},
        {10, &EventAndStoryManager::event13Judger, "老妈", "再确定也不迟"},
        {15, &EventAndStoryManager::event17Judger, "老妈", "只能走一步是一步了"},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.round);
        ValueManager::Instance()->currentA1Value = 5000;  // enough to lend and to live on
        ValueManager::Instance()->currentA2Value = 100;
        while (RoundManager::Instance()->Round < r.round) s = Sleep();
        EXPECT_EQ(RoundManager::Instance()->Round, r.round);
        EXPECT_TRUE(story()->*r.flag) << s;
        EXPECT_TRUE(Said(r.who, r.line)) << r.who << " " << r.line;
    }
    EXPECT_EQ(story()->老哥还款倒计时 > 0, true);
    EXPECT_FLOAT_EQ(ValueManager::Instance()->确定走向_B1属性影响系数, 1.15f);
    EXPECT_FALSE(Open("WINDOWS_4_Phone")) << s;

    // The father's debt is solved with the cash the chat finds: enough for the car.
    ValueManager::Instance()->currentA1Value = 50000;
    story()->任务27事件结果();
    Do("w 3");
    ASSERT_TRUE(Open("WINDOWS_4_Phone"));
    EXPECT_GT(story_talk::AnswerStoryChats(*session_), 0);
    s = CloseWindows(session_->Screen());
    EXPECT_TRUE(Said("老妈", "打算把家里的车子送给你用了"));
    EXPECT_EQ(MapsSwitchManager::Instance()->载具级别, 3);

    // 何同学, a friend by now as the relationship makes him, writes his good news.
    PhoneManager* phone = PhoneManager::Instance();
    if (!phone->ChatMessagePanel_Hetongxue) {
        phone->ChatFriend_Hetongxue = phone->AddNewFriend("何同学", "何同学好友列表消息绿点",
                                                          phone->ChatFriendHeadImage_Hetongxue,
                                                          phone->ChatMessagePanel_Hetongxue);
        phone->Add好友名称Data("何同学");
    }
    ValueManager::Instance()->HetongxueFavorability = 65;
    story()->Event_Hetongxue_8_Judger = 1;
    story()->回合开始时判断何同学事件8是否执行();
    Do("w 3");
    ASSERT_TRUE(Open("WINDOWS_4_Phone"));
    EXPECT_GT(story_talk::AnswerStoryChats(*session_), 0);
    s = CloseWindows(session_->Screen());
    EXPECT_EQ(story()->Event_Hetongxue_10_Judger, 1);
    EXPECT_TRUE(Said("何同学", "好兄弟一辈子"));

    // The mother's talks that the round's draws bring: each lights her dot and is answered there.
    story()->motherRandomMoney = 500;
    const int cash = ValueManager::Instance()->currentA1Value;
    for (const char* chat : {"相亲对话", "催对象对话.单身", "菜价对话", "老妈给钱对话"}) {
        SCOPED_TRACE(chat);
        ASSERT_TRUE(story()->开始剧本对话(chat));
        Do("w 1");
        EXPECT_TRUE(story_talk::Unread("老妈"));
        EXPECT_GT(story_talk::AnswerStoryChats(*session_), 0);
        s = CloseWindows(Do("w 5"));
    }
    EXPECT_TRUE(Said("老妈", "我心里有数"));
    EXPECT_TRUE(Said("老妈", "知道了知道了"));
    EXPECT_TRUE(Said("老妈", "明天就降回来了"));
    EXPECT_TRUE(Said("老妈", "感谢老妈救急啦"));
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, cash + 500);
    EXPECT_FALSE(Open("WINDOWS_4_Phone")) << s;
}

}  // namespace

namespace {

// 何同学's good news comes through his chat. While he is not on the phone it waits, untold and
// not marked as told; once he is a phone friend the next round brings it and it is answered.
TEST_F(FamilyChatsScenarioTest, HetongxuesGoodNewsWaitsForHisChat) {
    std::string s = NewGame();
    s = CloseWindows(s);
    ValueManager* values = ValueManager::Instance();
    values->HetongxueFavorability = 65;  // close, but his phone record is gone
    story()->Event_Hetongxue_8_Judger = 1;
    ASSERT_FALSE(PhoneManager::Instance()->ChatMessagePanel_Hetongxue);

    SleepIntoNextRound();
    s = CloseWindows(Do("w 3"));
    EXPECT_EQ(story()->Event_Hetongxue_8_Judger, 1) << s;
    EXPECT_FALSE(Said("何同学", "成了"));

    // A favourability change makes him a phone friend, as any does once it is above 0.
    values->属性变更整合封装函数("WIN2", "HetongxueF:1;");
    s = CloseWindows(Do("w 1"));
    ASSERT_TRUE(PhoneManager::Instance()->ChatMessagePanel_Hetongxue) << s;
    for (int i = 0; i < 3 && Open("WINDOWS_4_Phone"); ++i) story_talk::AnswerStoryChats(*session_);
    if (Open("WINDOWS_4_Phone")) Do("p 收起手机");

    SleepIntoNextRound();
    s = Do("w 3");
    for (int i = 0; i < 3 && Open("WINDOWS_2_Return"); ++i) s = Do("p 确定");  // the round's mood
    EXPECT_EQ(story()->Event_Hetongxue_8_Judger, 2) << s;
    EXPECT_GT(story_talk::AnswerStoryChats(*session_), 0) << s;
    s = CloseWindows(session_->Screen());
    EXPECT_EQ(story()->Event_Hetongxue_10_Judger, 1) << s;
    EXPECT_TRUE(Said("何同学", "好兄弟一辈子") || Said("何同学", "好说好说")) << s;
}

}  // namespace

namespace {

// Round 4: the mother's first help pays what her message says, as her later gifts do.
TEST_F(FamilyChatsScenarioTest, TheMothersFirstHelpPaysWhatSheSays) {
    Do("p 新游戏");
    std::string s = ReadTalk(session_->Screen());
    story_talk::AnswerStoryChats(*session_);
    s = CloseWindows(session_->Screen());
    story()->event9Judger = story()->event12Judger = true;  // rounds 2 and 3 were lived through
    RoundManager::Instance()->Round = 3;
    RoundManager::Instance()->Day = 7;
    ValueManager::Instance()->currentA1Value = 5000;
    s = Sleep();
    ASSERT_EQ(RoundManager::Instance()->Round, 4);
    EXPECT_TRUE(story()->event6Judger) << s;
    EXPECT_TRUE(Said("老妈", "这里是500块钱")) << s;
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, 5500);
}

}  // namespace
