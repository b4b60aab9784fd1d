/*
 * Drives chat and event-card dialogue through DialogManager and checks what PhoneManager and
 * Ui_Manager then show. The fixture swaps in a private table, so each test starts a chain at a
 * known id and follows its links: a line goes on to its next row, while option rows are also
 * joined to each other through nextOption. Phone chats advance on simulated time, so those tests
 * run the clock for longer than the reading delay, then press a reply button. Event cards advance
 * on button presses alone. An end row closes the chain, which the tests see through the end event,
 * the back-button blockers, the daily-chat flags or the closed window.
 */
#include "core/GameFixture.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogRow.h"

namespace {

using engine::GameObject;

// A table of the test's own: a chat with a choice of two, a chat ending with an NPC-event result,
// an option without a slot, event-card rows and a parallel chat of 小花 with four options.
constexpr const char* kTable =
    "tag,speaker,text,id,next,nextOption,picture,event,result\n"
    "R,艾薇,一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十,900001,900002,,,,\n"
    "R,艾薇,<red>到了</red>吗,900002,900003,,,,\n"
    "R,你（生成按钮）btn1,去吃饭,900003,900010,900004,,,\n"
    "R,你（生成按钮）btn2,改天吧,900004,900020,,,,\n"
    "R,你,走！,900010,900011,,,,\n"
    "R.END,不显示,,900011,7,,Event_Aiwei_2,result1\n"
    "R,艾薇,好吧,900020,900021,,,,\n"
    "R.END,不显示,,900021,8,,,,\n"
    "R,艾薇,选哪个,900030,900031,,,,\n"
    "R,你（生成按钮）,没有按钮位,900031,900032,,,,\n"
    "R,小花,路口那家店关门了。,910001,910002,,猫,,\n"
    "R,不显示,风吹过空荡荡的街。,910002,910003,,,,\n"
    "R,你（生成按钮）btn1,进去看看,910003,910010,910004,,,\n"
    "R,你（生成按钮）btn3,回家,910004,910020,,,,\n"
    "R,小花,里面黑漆漆的。,910010,910011,,,,\n"
    "R.END,不显示,,910011,0,,,,\n"
    "R.END,不显示,,910020,0,,,,\n"
    "R,你（生成按钮）,没有按钮位,910030,910031,,,,\n"
    "R,小花,今天好热,800001,800002,,,,\n"
    "R,你（生成按钮）btn1,去吃冰,800002,800003,800005,,,\n"
    "R,小花,好呀,800003,800004,,,,\n"
    "R.END,不显示,,800004,800005,,,,\n"
    "R,你（生成按钮）btn2,在家吹空调,800005,800006,800008,,,\n"
    "R,小花,懒死你,800006,800007,,,,\n"
    "R.END,不显示,,800007,800008,,,,\n"
    "R,你（生成按钮）btn3,去河边,800008,800009,800011,,,\n"
    "R,小花,河边蚊子多,800009,800010,,,,\n"
    "R.END,不显示,,800010,800011,,,,\n"
    "R,你（生成按钮）btn4,不说了,800011,800012,,,,\n"
    "R,小花,哼,800012,800013,,,,\n"
    "R.END,不显示,,800013,800001,,,,\n"
    "R,艾薇,刚交完一个稿子,810001,810002,,,,\n"
    "R,你（生成按钮）btn1,辛苦啦,810002,810003,,,,\n"
    "R,艾薇,周末能睡懒觉了,810003,810004,,,,\n"
    "R.END,不显示,,810004,0,,,,\n";

// The helpers read the live scene objects, so an assertion sees what the player would see and not
// the managers' internal state.
class ChatPresenterTest : public GameFixture {
protected:
    // These three stay null until SetUp has loaded the scene. They point at the managers' shared
    // instances, and the fixture never deletes them.
    DialogManager* dm = nullptr;
    PhoneManager* phone = nullptr;
    Ui_Manager* ui = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        // One frame runs between loading the scene and fetching the managers.
        rt().Step(kFrame);
        dm = DialogManager::Instance();
        phone = PhoneManager::Instance();
        ui = Ui_Manager::Instance();
        // The table must be assigned before ReadText, or the ids used by the tests would not be
        // found.
        dm->dialogDataFile = kTable;
        dm->ReadText();
        // Both friends are registered by hand because the tests start their chats directly,
        // without playing the story up to that point.
        phone->ChatFriend_AiWei = phone->AddNewFriend("艾薇", "艾薇好友列表消息绿点", phone->ChatFriendHeadImage_Aiwei,
                                                      phone->ChatMessagePanel_AiWei);
        phone->ChatFriend_Xiaohua = phone->AddNewFriend("小花", "小花好友列表消息绿点",
                                                        phone->ChatFriendHeadImage_Xiaohua,
                                                        phone->ChatMessagePanel_Xiaohua);
        Ui_Manager::Instance()->Show_WINDOWS_4_Phone();
        phone->ChatPanel->SetActive(true);
    }
    GameObject* Aiwei() { return phone->ChatMessagePanel_AiWei.get(); }
    GameObject* Xiaohua() { return phone->ChatMessagePanel_Xiaohua.get(); }
    // Content holds three fixed children besides the bubbles, so a count of 3 children means no
    // messages.
    static int Bubbles(GameObject* panel) {
        return PhoneManager::FindDeepChild(panel, "Content")->transform().childCount() - 3;
    }
    static std::string Newest(GameObject* panel) {
        // Index 3 is the first place after the fixed children, and the newest bubble is inserted
        // there, so older ones move to higher indices. At least one bubble must exist before this
        // is called.
        GameObject* b = PhoneManager::FindDeepChild(panel, "Content")->transform().GetChild(3)->gameObject();
        return PhoneManager::FindDeepChild(b, "Text (Legacy)")->GetComponent<engine::Text>()->text;
    }
    static engine::Button* Btn(GameObject* panel, const char* name) {
        return PhoneManager::FindDeepChild(panel, name)->GetComponent<engine::Button>();
    }
    static bool Shown(GameObject* o) { return o && o->activeSelf(); }
    static std::string Label(engine::Button* b) {
        // The caption is read from the button's first child, so a prefab with another child placed
        // before it would break this.
        return b->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }
    // Not the opposite of Free: if just one of the two blockers is shown, both helpers return
    // false, so a half-finished switch fails either check.
    bool Blocked() {
        return Shown(phone->Dialog_PhoneBackBtnInteraction.get()) && Shown(phone->Dialog_ChatBackBtnInteraction.get());
    }
    bool Free() {
        return !Shown(phone->Dialog_PhoneBackBtnInteraction.get()) && !Shown(phone->Dialog_ChatBackBtnInteraction.get());
    }
    void StartChat(const char* who, int row) {
        // Showdialogrow_Chat takes only the speaker, so the starting row has to be in dialogIndex
        // before the call.
        dm->dialogIndex = row;
        dm->Showdialogrow_Chat(who);
    }
};

TEST_F(ChatPresenterTest, ReadingDelayIsTheLengthOverTheSpeed) {
    const struct {
        float speed;
        float delay;  // 30 characters
    } cases[] = {{15, 2.0f}, {30, 1.0f}, {45, 30.0f / 45.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        dm->微信读字等待速度 = c.speed;
        const int before = Bubbles(Aiwei());
        StartChat("艾薇", 900001);
        EXPECT_EQ(Bubbles(Aiwei()), before + 1);
        EXPECT_TRUE(Blocked());
        // Checks on both sides of the deadline pin the delay down: at speed 15 the second bubble
        // must be absent at 1.95 s and present at 2.05 s.
        rt().RunFor(c.delay - 0.05f, kFrame);
        EXPECT_EQ(Bubbles(Aiwei()), before + 1) << "not before the line is read";
        rt().RunFor(0.1f, kFrame);
        EXPECT_EQ(Bubbles(Aiwei()), before + 2);
        EXPECT_EQ(Newest(Aiwei()), "<color=red>到了</color>吗");
        // Markup counts: "<red>到了</red>吗" is 14 characters.
        EXPECT_FLOAT_EQ(dm->ReadingDelay("<red>到了</red>吗"), 14.0f / c.speed);
        // Lets the second line run out so that no step is still pending when the next case changes
        // the speed and counts bubbles again.
        rt().RunFor(14.0f / c.speed + 0.1f, kFrame);  // to the choice; it waits there
    }
}

TEST_F(ChatPresenterTest, AChoiceShowsBothRepliesAndTheEndFreesTheBackButtons) {
    Aiwei()->SetActive(true);
    StartChat("艾薇", 900002);
    // The line has 14 characters, about 0.93 s at the starting speed of 15, so 1.5 s is enough to
    // reach the options.
    rt().RunFor(1.5f, kFrame);
    engine::Button* one = Btn(Aiwei(), "Button1");
    engine::Button* two = Btn(Aiwei(), "Button2");
    ASSERT_TRUE(Shown(one->gameObject()));
    ASSERT_TRUE(Shown(two->gameObject()));
    EXPECT_EQ(Label(one), "点击回复:  去吃饭");
    EXPECT_EQ(Label(two), "点击回复:  改天吧");
    EXPECT_TRUE(Blocked()) << "the chat waits for a reply";
    // Cleared first, so that finding them true later proves that the end of the chat set them.
    phone->BoolChatAiweiDailyBtnShow = phone->BoolChatXiaohuaDailyBtnShow = false;
    int ended = 0;
    dm->DialogR_EndEvent.Subscribe([&ended] { ++ended; });

    ASSERT_TRUE(two->Press());
    // The answer appears at the press itself, with no reading delay before it.
    EXPECT_EQ(Newest(Aiwei()), "好吧") << "the second option goes on at its own answer";
    rt().RunFor(0.5f, kFrame);
    EXPECT_TRUE(Free());
    EXPECT_EQ(ended, 1);
    // The end row's next value, 8, is left in dialogIndex for whatever plays afterwards.
    EXPECT_EQ(dm->dialogIndex, 8);
    EXPECT_TRUE(phone->BoolChatAiweiDailyBtnShow);
    EXPECT_TRUE(phone->BoolChatXiaohuaDailyBtnShow);
    EXPECT_TRUE(phone->BoolChatHetongxueDailyBtnShow);

    // The other branch ends at a row with an NPC-event result.
    StartChat("艾薇", 900003);
    ASSERT_TRUE(Btn(Aiwei(), "Button1")->Press());
    EXPECT_EQ(Newest(Aiwei()), "走！");
    rt().RunFor(0.5f, kFrame);
    EXPECT_TRUE(Free());
    EXPECT_EQ(dm->dialogIndex, 7);
}

TEST_F(ChatPresenterTest, AMissingRowOrASlotlessOptionEndsTheChat) {
    // 123456 has no row at all, so the chat fails at the start. 900030 is a normal line whose next
    // row is an option without a button number, so that chat fails only after the reading delay.
    for (int start : {123456, 900030}) {
        SCOPED_TRACE(start);
        int ended = 0;
        dm->DialogR_EndEvent.Subscribe([&ended] { ++ended; });
        const size_t logs = engine::Log::Lines().size();
        StartChat("艾薇", start);
        rt().RunFor(1.5f, kFrame);
        EXPECT_TRUE(Free()) << "the back buttons are not left blocked";
        EXPECT_EQ(ended, 1);
        EXPECT_GT(engine::Log::Lines().size(), logs);
    }
}

TEST_F(ChatPresenterTest, ADelayedStepKeepsItsOwnChainWhenTheTalkWindowMovesOn) {
    dm->微信读字等待速度 = 15;
    StartChat("艾薇", 900001);
    // Another caller plays a talk-window chain meanwhile.
    dm->dialogIndex = 910002;
    rt().RunFor(2.1f, kFrame);
    EXPECT_EQ(Newest(Aiwei()), "<color=red>到了</color>吗");
}

TEST_F(ChatPresenterTest, EventCardSpeakerPictureOptionsAndEnd) {
    // The row's picture column holds the key 猫, which this dictionary turns into the sprite path
    // checked below.
    ui->win14事件图片字典["猫"] = "EventCards/撸猫_结果图片";
    ui->Show_WINDOWS_14();
    int ended = 0;
    dm->DialogR_EndEvent.Subscribe([&ended] { ++ended; });
    dm->dialogIndex = 910001;
    dm->Showdialogrow_win14();
    EXPECT_EQ(ui->WIN14_Text->text, "【 小花 】:\n路口那家店关门了。");
    EXPECT_EQ(ui->WIN14_Image->sprite, "EventCards/撸猫_结果图片");
    ASSERT_TRUE(Shown(ui->WIN14_ContinueBtn->gameObject()));
    ASSERT_TRUE(ui->WIN14_ContinueBtn->Press());
    // The speaker 不显示 marks narration, so the text appears without the bracketed name.
    EXPECT_EQ(ui->WIN14_Text->text, "风吹过空荡荡的街。");
    ASSERT_TRUE(ui->WIN14_ContinueBtn->Press());
    // With options on screen the continue button must go, or the player could move on without
    // choosing.
    EXPECT_FALSE(Shown(ui->WIN14_ContinueBtn->gameObject()));
    EXPECT_FALSE(Shown(ui->提示_点击任意继续.get()));
    ASSERT_TRUE(Shown(ui->WIN14_Options1->gameObject()));
    ASSERT_TRUE(Shown(ui->WIN14_Options3->gameObject()));
    // The number after btn picks the slot, not the order of the rows: btn1 and btn3 fill slots 1
    // and 3, and slot 2 stays hidden.
    EXPECT_FALSE(Shown(ui->WIN14_Options2->gameObject()));
    EXPECT_EQ(ui->WIN14_Options3_Text->text, "回家");
    ASSERT_TRUE(ui->WIN14_Options1->Press());
    EXPECT_FALSE(Shown(ui->WIN14_Options3->gameObject()));
    EXPECT_EQ(ui->WIN14_Text->text, "【 小花 】:\n里面黑漆漆的。");
    ASSERT_TRUE(ui->WIN14_ContinueBtn->Press());
    EXPECT_FALSE(Shown(ui->WINDOWS_14_RandomFeedback.get()));
    EXPECT_EQ(ended, 1);

    // A slotless option closes the card instead of leaving nothing to press.
    ui->Show_WINDOWS_14();
    dm->dialogIndex = 910030;
    dm->Showdialogrow_win14();
    EXPECT_FALSE(Shown(ui->WINDOWS_14_RandomFeedback.get()));
}

TEST_F(ChatPresenterTest, ParallelChatFillsFourRepliesAndEndsWithItsEffect) {
    Xiaohua()->SetActive(true);
    // A value that matches no row, so any write to dialogIndex by the parallel chat would show up
    // in the check below.
    dm->dialogIndex = 424242;
    dm->StartParallelChat("小花", DialogRow::FromData(800001));
    EXPECT_EQ(Newest(Xiaohua()), "今天好热");
    EXPECT_FALSE(phone->BoolChatXiaohuaDailyBtnShow);
    rt().RunFor(1.0f, kFrame);
    const char* labels[] = {"点击回复:  去吃冰", "点击回复:  在家吹空调", "点击回复:  去河边", "点击回复:  不说了"};
    const char* buttons[] = {"Button1", "Button2", "Button3", "Button4"};
    // The group is found by following nextOption from 800002 to 800005, 800008 and 800011, where
    // the empty field stops it.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(buttons[i]);
        ASSERT_TRUE(Shown(Btn(Xiaohua(), buttons[i])->gameObject())) << "a group keeps all its options";
        EXPECT_EQ(Label(Btn(Xiaohua(), buttons[i])), labels[i]);
    }
    EXPECT_EQ(dm->dialogIndex, 424242) << "a parallel chat leaves dialogIndex alone";

    ASSERT_TRUE(Btn(Xiaohua(), "Button3")->Press());
    EXPECT_EQ(Newest(Xiaohua()), "河边蚊子多");
    for (const char* b : buttons) EXPECT_FALSE(Shown(Btn(Xiaohua(), b)->gameObject())) << b;
    // The end row of this branch has 800011 as its next, which is the fourth option. The chat must
    // stop at the R.END tag and not follow that link.
    rt().RunFor(1.0f, kFrame);
    EXPECT_TRUE(phone->BoolChatXiaohuaDailyBtnShow);
    EXPECT_TRUE(Free());
}

// The game's own chats end on a row whose next is 0: the lines after the first must still come,
// or the chat hangs on its first line and the phone never offers her buttons again.
TEST_F(ChatPresenterTest, ParallelChatEndingOnZeroPlaysOnToItsReplyAndEnd) {
    Aiwei()->SetActive(true);
    dm->StartParallelChat("艾薇", DialogRow::FromData(810001));
    EXPECT_EQ(Newest(Aiwei()), "刚交完一个稿子");
    EXPECT_FALSE(phone->BoolChatAiweiDailyBtnShow);
    // Seven characters take about 0.47 s at speed 15, so 2 s leaves plenty of room.
    rt().RunFor(2.0f, kFrame);
    ASSERT_TRUE(Shown(Btn(Aiwei(), "Button1")->gameObject())) << "the reply is offered";
    EXPECT_EQ(Label(Btn(Aiwei(), "Button1")), "点击回复:  辛苦啦");
    ASSERT_TRUE(Btn(Aiwei(), "Button1")->Press());
    EXPECT_EQ(Newest(Aiwei()), "周末能睡懒觉了");
    rt().RunFor(2.0f, kFrame);
    EXPECT_TRUE(phone->BoolChatAiweiDailyBtnShow) << "her chat buttons come back";
}

// The speeds form a ring, 15 to 30 to 45 and back to 15, and the label shows the multiple of 15.
TEST_F(ChatPresenterTest, SpeedButtonCycles) {
    engine::Button* speed = dm->条件微信读字速度的按钮.get();
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(Label(speed), "1倍速");
    const struct {
        float after;
        const char* label;
    } steps[] = {{30, "2倍速"}, {45, "3倍速"}, {15, "1倍速"}};
    for (const auto& s : steps) {
        ASSERT_TRUE(speed->Press());
        EXPECT_EQ(dm->微信读字等待速度, s.after);
        EXPECT_EQ(Label(speed), s.label);
    }
    // 20 is not in the ring, so the press finds no successor and must leave the value as it is.
    dm->微信读字等待速度 = 20;
    speed->Press();
    EXPECT_EQ(dm->微信读字等待速度, 20) << "an unknown speed stays";
}

}  // namespace
