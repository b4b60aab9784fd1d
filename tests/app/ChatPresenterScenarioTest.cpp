#include "GameHost.h"
#include "game/core/Ui_Manager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"

namespace {

// Chains of the test's own, played where the story plays its own: a phone chat with a choice of two
// and an event card with options.
constexpr const char* kTable =
    "tag,speaker,text,id,next,nextOption,picture,event,result\n"
    "R,艾薇,周末有空吗？,900001,900002,,,,\n"
    "R,你（生成按钮）btn1,有空,900002,900010,900003,,,\n"
    "R,你（生成按钮）btn2,要加班,900003,900020,,,,\n"
    "R,你,有空，去哪？,900010,900011,,,,\n"
    "R.END,不显示,,900011,0,,,,\n"
    "R.END,不显示,,900020,0,,,,\n"
    "R,小花,路口那家店关门了。,910001,910002,,,,\n"
    "R,你（生成按钮）btn1,进去看看,910002,910010,910003,,,\n"
    "R,你（生成按钮）btn2,回家,910003,910020,,,,\n"
    "R,小花,里面黑漆漆的。,910010,910011,,,,\n"
    "R.END,不显示,,910011,0,,,,\n"
    "R.END,不显示,,910020,0,,,,\n";

class ChatPresenterScenarioTest : public GameHost {
protected:
    ChatPresenterScenarioTest() { pressesMustReach = true; }
    // A new game whose talk table holds the chains above, with 艾薇 on the phone.
    void NewGameWithTheTestChains() {
        NewGame();
        DialogManager* dm = DialogManager::Instance();
        dm->dialogDataFile = kTable;
        dm->ReadText();
        PhoneManager* phone = PhoneManager::Instance();
        phone->ChatFriend_AiWei = phone->AddNewFriend("艾薇", "艾薇好友列表消息绿点",
                                                      phone->ChatFriendHeadImage_Aiwei, phone->ChatMessagePanel_AiWei);
        session->Settle();
    }
};

TEST_F(ChatPresenterScenarioTest, PhoneChatWithRepliesEventCardAndReadingSpeed) {
    NewGameWithTheTestChains();
    DialogManager* dm = DialogManager::Instance();
    PhoneManager* phone = PhoneManager::Instance();

    std::string s = Do("p 手机");
    s = Do("p 微信");
    s = Do("p 1倍速");
    EXPECT_TRUE(Has(s, "2倍速")) << s;
    s = Do("p 艾薇");
    dm->dialogIndex = 900001;
    dm->Showdialogrow_Chat("艾薇");
    s = Do("w 2");
    EXPECT_TRUE(Has(s, "周末有空吗？")) << s;
    EXPECT_TRUE(Has(s, "点击回复:  有空")) << s;
    ASSERT_TRUE(Has(s, "点击回复:  要加班")) << s;
    s = Do("p 点击回复:  有空");
    s = Do("w 2");
    EXPECT_TRUE(Has(s, "有空，去哪？")) << s;
    EXPECT_FALSE(phone->Dialog_ChatBackBtnInteraction->activeSelf());
    s = Do("p 返回好友列表");
    s = Do("p 收起手机");

    // The event card, opened as an NPC event opens it.
    Ui_Manager::Instance()->Show_WINDOWS_14();
    dm->dialogIndex = 910001;
    dm->Showdialogrow_win14();
    session->Settle();
    s = session->Screen();
    EXPECT_TRUE(Has(s, "【 小花 】:")) << s;
    s = Do("p WIN14_ContinueBtn");
    EXPECT_TRUE(Has(s, "进去看看")) << s;
    s = Do("p 进去看看");
    EXPECT_TRUE(Has(s, "里面黑漆漆的。")) << s;
    s = Do("p WIN14_ContinueBtn");
    EXPECT_FALSE(Ui_Manager::Instance()->WINDOWS_14_RandomFeedback->activeSelf()) << s;
}

// A reply pressed answers the choice: neither it nor the other reply stays on the panel to be
// pressed again with its old label.
TEST_F(ChatPresenterScenarioTest, APressedReplyTakesTheChoicesButtonsAway) {
    NewGameWithTheTestChains();
    DialogManager* dm = DialogManager::Instance();
    std::string s = Do("p 手机");
    s = Do("p 微信");
    s = Do("p 艾薇");
    dm->dialogIndex = 900001;
    dm->Showdialogrow_Chat("艾薇");
    s = Do("w 2");
    ASSERT_TRUE(Has(s, "点击回复:  要加班")) << s;
    s = Do("p 点击回复:  有空");
    EXPECT_FALSE(Has(s, "点击回复:")) << s;
    s = Do("w 2");
    EXPECT_TRUE(Has(s, "有空，去哪？")) << s;
    EXPECT_FALSE(Has(s, "点击回复:")) << s;
    const size_t lines = PhoneManager::Instance()->微信对话DataListT.size();
    EXPECT_TRUE(session->Execute("p 点击回复:  要加班").bad) << "nothing left to press";
    s = Do("w 2");
    EXPECT_EQ(PhoneManager::Instance()->微信对话DataListT.size(), lines) << s;
}

}  // namespace
