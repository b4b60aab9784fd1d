/*
 * Drives the phone's chat app in the main scene: incoming lines, the dots and sound that announce
 * them, reply and daily buttons, confessions, leave requests and the replay of a save. A line
 * enters through CreateChatMessage, becomes a bubble in the friend's panel and a saved record, and
 * raises a dot if that panel is hidden. Pressing a friend's entry clears the dot, opens the panel
 * and sets up its buttons from the current counters, so tests change the counters first and press
 * afterwards. A friend must be added before lines or replies can reach them.
 */
#include "core/ToastTexts.h"
#include "core/GameFixture.h"
#include "engine/Audio.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/CoreBuilder.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneBuilder.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

using engine::GameObject;

// The chat app in the game's main scene: the mother is a friend from the start.
class PhoneChatTest : public GameFixture {
protected:
    PhoneManager* phone = nullptr;
    WIN6_And_Relation_Manager* rel = nullptr;

    // The manager pointers are fetched after the scene is loaded and has run one frame, since the
    // managers live in that scene. The sound history is cleared last so that counts start at 0 for
    // the test itself.
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        rt().Step(kFrame);
        phone = PhoneManager::Instance();
        rel = WIN6_And_Relation_Manager::Instance();
        engine::AudioSource::ClearHistory();
    }
    // Adds a friend through the same calls for each row of the table: the row names the head
    // image, entry and panel as pointers to members of PhoneManager. An unknown name adds nothing
    // and gives null.
    GameObject* AddPal(const std::string& name) {
        struct {
            const char* name;
            const char* tag;
            std::string PhoneManager::*head;
            engine::Ref<GameObject> PhoneManager::*entry;
            engine::Ref<GameObject> PhoneManager::*panel;
        } const pals[] = {
            {"艾薇", "艾薇好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_Aiwei, &PhoneManager::ChatFriend_AiWei,
             &PhoneManager::ChatMessagePanel_AiWei},
            {"小花", "小花好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_Xiaohua,
             &PhoneManager::ChatFriend_Xiaohua, &PhoneManager::ChatMessagePanel_Xiaohua},
            {"何同学", "何同学好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_Hetongxue,
             &PhoneManager::ChatFriend_Hetongxue, &PhoneManager::ChatMessagePanel_Hetongxue},
            {"单位领导", "入职负责人好友列表消息绿点", &PhoneManager::ChatFriendHeadImage_入职负责人,
             &PhoneManager::ChatFriend_入职负责人, &PhoneManager::ChatMessagePanel_入职负责人},
        };
        for (const auto& p : pals)
            if (name == p.name) {
                // The call fills the panel slot it is handed, while the new entry comes back as
                // the result and has to be stored here.
                phone->*p.entry = phone->AddNewFriend(p.name, p.tag, phone->*p.head, phone->*p.panel);
                // The name is recorded separately for the save; creating the entry does not do it.
                phone->Add好友名称Data(p.name);
                return (phone->*p.entry).get();
            }
        return nullptr;
    }
    static GameObject* Content(GameObject* panel) { return PhoneManager::FindDeepChild(panel, "Content"); }
    // Takes a child index, not a bubble number. The first three children of the content are fixed,
    // so bubbles start at index 3 with the newest.
    static std::string BubbleText(GameObject* panel, int child) {
        GameObject* b = Content(panel)->transform().GetChild(child)->gameObject();
        return PhoneManager::FindDeepChild(b, "Text (Legacy)")->GetComponent<engine::Text>()->text;
    }
    // The name has to exist in the panel, because the search result is used without a check.
    static engine::Button* Btn(GameObject* panel, const std::string& name) {
        return PhoneManager::FindDeepChild(panel, name)->GetComponent<engine::Button>();
    }
    // Looks at the object's own switch, not at its parents, so a panel can count as shown while
    // the phone around it is closed. Null counts as hidden.
    static bool Shown(GameObject* o) { return o && o->activeSelf(); }
    static std::string BtnLabel(GameObject* panel, const std::string& name) {
        return Btn(panel, name)->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }
    // Matches part of the clip name and adds up the history since it was last cleared, so callers
    // compare running totals.
    int Sounds(const std::string& clip) {
        int n = 0;
        for (const auto& r : engine::AudioSource::History()) n += r.clip.find(clip) != std::string::npos;
        return n;
    }
    int ChatRecords() {
        int n = 0;
        for (const auto& r : phone->消息绿点ListT) n += r.绿点位置 == "微信";
        return n;
    }
    // Gives an empty text when there is no toast, so a comparison fails cleanly instead of reading
    // from an empty list.
    std::string LastToast() {
        auto t = Toasts();
        return t.empty() ? std::string() : t.back();
    }
    std::vector<std::string> Toasts() {
        return ToastTexts();
    }
    // A failed assertion here leaves this helper only; the calling test carries on with its next
    // line.
    void Press(GameObject* entry) { ASSERT_TRUE(entry->GetComponent<engine::Button>()->Press()); }
    void OpenChat() {
        Ui_Manager::Instance()->Show_WINDOWS_4_Phone();
        phone->ChatPanel->SetActive(true);
    }
    // The default tag is the mother's own and raises her dot. A test passes another tag to send a
    // quiet line.
    void Mother(const std::string& text, const std::string& tag = "老妈好友列表消息绿点") {
        phone->CreateChatMessage(phone->ChatFriend_mother.get(), tag, phone->ChatFriendHeadImage_mother,
                                 phone->ChatMessagePanel_Mother.get(), text);
    }
};

TEST_F(PhoneChatTest, MotherIsTheFirstFriendWithoutFavourability) {
    ASSERT_TRUE(phone->ChatFriend_mother);
    ASSERT_TRUE(phone->ChatMessagePanel_Mother);
    // She exists without AddPal and has to be the first entry in the list.
    EXPECT_EQ(phone->FriendsListContent->transform().GetChild(0)->gameObject(), phone->ChatFriend_mother.get());
    EXPECT_EQ(phone->按下的好友名称(), "");
    GameObject* entry = phone->ChatFriend_mother.get();
    EXPECT_EQ(entry->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()->text, "老妈");
    // Child 1 of an entry is the favourability display, hidden for the mother and shown for the
    // friend added below.
    EXPECT_FALSE(Shown(entry->transform().GetChild(1)->gameObject()));
    EXPECT_EQ(entry->transform().GetChild(2)->GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite,
              phone->ChatFriendHeadImage_mother);
    EXPECT_FALSE(Shown(phone->ChatMessagePanel_Mother.get()));
    EXPECT_TRUE(phone->好友名称DataListT.empty()) << "the mother is never saved as a friend";
    GameObject* aiwei = AddPal("艾薇");
    EXPECT_TRUE(Shown(aiwei->transform().GetChild(1)->gameObject()));
    // A new friend's panel starts without buttons; they appear only when the entry is pressed or a
    // reply is offered.
    for (const char* b : {"Button1", "Button2", "Button3", "Button4"})
        EXPECT_FALSE(Shown(PhoneManager::FindDeepChild(phone->ChatMessagePanel_AiWei.get(), b))) << b;
}

TEST_F(PhoneChatTest, ContentKeepsTheTwelveNewestBubbles) {
    // The children are the three fixed ones plus at most twelve bubbles: 1 line gives 4, 12 give
    // 15, and 13 or 40 still give 15.
    const struct {
        int lines;
        int children;
    } cases[] = {{1, 4}, {12, 15}, {13, 15}, {40, 15}};
    GameObject* panel = phone->ChatMessagePanel_Mother.get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // The loop below empties the panel of the former case's bubbles. It keeps removing index
        // 3, where the next bubble moves up, until the three fixed children remain.
        GameObject* content = Content(panel);
        while (content->transform().childCount() > 3) engine::Destroy(content->transform().GetChild(3)->gameObject());
        // The saved lines are a list of their own and do not shrink with the bubbles, so they are
        // cleared separately.
        phone->微信对话DataListT.clear();
        for (int i = 1; i <= c.lines; ++i) Mother("第" + std::to_string(i) + "条");
        EXPECT_EQ(content->transform().childCount(), c.children);
        EXPECT_EQ(BubbleText(panel, 3), "第" + std::to_string(c.lines) + "条") << "the newest sits at child 3";
        // The last child is the oldest bubble kept: 40 lines with 15 children give 40 - (15 - 4) =
        // 29, and 13 lines give 2.
        EXPECT_EQ(BubbleText(panel, c.children - 1), "第" + std::to_string(c.lines - (c.children - 4)) + "条");
        // The limit of twelve applies to the bubbles on show, not to the save.
        EXPECT_EQ(static_cast<int>(phone->微信对话DataListT.size()), c.lines) << "every line is saved";
    }
}

TEST_F(PhoneChatTest, DotAndSoundOnlyWhileThePanelIsHidden) {
    GameObject* entry = phone->ChatFriend_mother.get();
    GameObject* dot = entry->transform().GetChild(3)->gameObject();
    // Hidden panel: dot on the entry, a record, the app and phone dots, the sound.
    Mother("吃饭了没？");
    EXPECT_TRUE(Shown(dot));
    EXPECT_EQ(ChatRecords(), 1);
    EXPECT_TRUE(Shown(phone->ChatGreenPoint.get()));
    EXPECT_TRUE(Shown(phone->PhoneGreenPoint.get()));
    EXPECT_EQ(Sounds("通知消息"), 1);

    // Pressing her entry reads it and opens her panel.
    OpenChat();
    Press(entry);
    EXPECT_FALSE(Shown(dot));
    EXPECT_EQ(ChatRecords(), 0);
    EXPECT_TRUE(Shown(phone->ChatMessagePanel_Mother.get()));
    // The phone's outer dot goes out with a delay, so a third of a second passes before it is
    // checked, while the entry's dot and the record vanish with the press.
    rt().RunFor(0.35f, kFrame);
    EXPECT_FALSE(Shown(phone->PhoneGreenPoint.get()));
    EXPECT_EQ(PhoneManager::FindDeepChild(phone->ChatMessagePanel_Mother.get(), "ChatMessage")
                  ->GetComponent<engine::ScrollRect>()
                  ->verticalNormalizedPosition,
              0.0f);

    // Her panel open, even with the phone put away: nothing to notify.
    Ui_Manager::Instance()->Hide_WINDOWS_4();
    // Putting the phone away leaves the panel's own switch on, and that switch decides whether a
    // line needs announcing.
    Mother("早点睡");
    EXPECT_FALSE(Shown(dot));
    EXPECT_EQ(ChatRecords(), 0);
    // Still 1 from the first line: the count runs through the whole test, so an extra sound at any
    // step would show.
    EXPECT_EQ(Sounds("通知消息"), 1);
    EXPECT_EQ(phone->微信对话DataListT.size(), 2u);

    // The quiet tag: bubble and saved line, no dot or sound.
    phone->closeAllChatMessagePanel();
    // The panel is hidden again, so the tag alone is what keeps this line quiet.
    Mother("不用回", "无通知绿点");
    EXPECT_FALSE(Shown(dot));
    EXPECT_EQ(ChatRecords(), 0);
    EXPECT_EQ(Sounds("通知消息"), 1);
    ASSERT_EQ(phone->微信对话DataListT.size(), 3u);
    EXPECT_EQ(phone->微信对话DataListT.back().聊天对象, "老妈");
    EXPECT_EQ(phone->微信对话DataListT.back().说话人, "对方");
    EXPECT_EQ(BubbleText(phone->ChatMessagePanel_Mother.get(), 3), "不用回");
}

TEST_F(PhoneChatTest, LinesForAFriendNotAddedYetAreRejected) {
    // Having one real friend matters: a rejected line must not end up in her panel or under her
    // name.
    AddPal("小花");
    // The log may already hold lines, so the test measures growth. Four rejected calls have to add
    // at least four.
    const size_t logBefore = engine::Log::Lines().size();
    // 艾薇 is not a friend yet: her entry and panel are empty.
    phone->CreateChatMessage(phone->ChatFriend_AiWei.get(), "艾薇好友列表消息绿点", phone->ChatFriendHeadImage_Aiwei,
                             phone->ChatMessagePanel_AiWei.get(), "在吗");
    phone->CreateChatMessage_Reply(phone->ChatMessagePanel_AiWei.get(), "在的");
    phone->ChatDialogReply("林婉静", "你好", 100, "Button1");
    phone->ChatDialogReply_读类("路人", "你好", 100, "Button1");
    EXPECT_TRUE(phone->微信对话DataListT.empty()) << "nothing is saved under another friend";
    EXPECT_EQ(ChatRecords(), 0);
    EXPECT_EQ(Content(phone->ChatMessagePanel_Xiaohua.get())->transform().childCount(), 3);
    EXPECT_GE(engine::Log::Lines().size(), logBefore + 4);

    // A reply is given the panel but no name, so the friend it is saved under has to be found from
    // that panel.
    phone->CreateChatMessage_Reply(phone->ChatMessagePanel_Xiaohua.get(), "小花你好");
    ASSERT_EQ(phone->微信对话DataListT.size(), 1u);
    EXPECT_EQ(phone->微信对话DataListT[0].聊天对象, "小花");
    EXPECT_EQ(phone->微信对话DataListT[0].说话人, "你");
    EXPECT_EQ(ChatRecords(), 0) << "the player's own line makes no dot";
}

TEST_F(PhoneChatTest, ReplyButtonsLeadIntoTheDialogueRunner) {
    AddPal("何同学");
    GameObject* panel = phone->ChatMessagePanel_Hetongxue.get();
    OpenChat();
    panel->SetActive(true);
    // The last two arguments are the dialogue row to run and the button to show; the text turns up
    // on that button behind a fixed prefix.
    phone->ChatDialogReply("何同学", "走，打球去", 9903002, "Button2");
    ASSERT_TRUE(Shown(Btn(panel, "Button2")->gameObject()));
    EXPECT_EQ(BtnLabel(panel, "Button2"), "点击回复:  走，打球去");
    ASSERT_TRUE(Btn(panel, "Button2")->Press());
    EXPECT_EQ(DialogManager::Instance()->dialogIndex, 9903002);
    // This variant puts its row into a field belonging to the friend, apart from the shared
    // dialogIndex that the first button set.
    phone->ChatDialogReply_读类("何同学", "不去了", 9903009, "Button3");
    ASSERT_TRUE(Btn(panel, "Button3")->Press());
    EXPECT_EQ(DialogManager::Instance()->dialogIndex读取类信息执行对话_何同学, 9903009);
    phone->HideChatPanelBtn(panel);
    for (const char* b : {"Button1", "Button2", "Button3", "Button4"}) EXPECT_FALSE(Shown(Btn(panel, b)->gameObject()));
}

TEST_F(PhoneChatTest, DailyButtonsFollowCountersFavourabilityAndPartner) {
    AddPal("艾薇");
    AddPal("小花");
    AddPal("何同学");
    ValueManager* vm = ValueManager::Instance();
    // Members are named through pointers so that one loop body serves the three friends.
    const struct {
        const char* name;
        int PhoneManager::*unused;
        engine::Ref<GameObject> PhoneManager::*panel;
        int ValueManager::*fav;
        int WIN6_And_Relation_Manager::*talk;
        // False for 何同学, who gets the daily buttons even at 70.
        bool confessable;
    } cases[] = {
        {"艾薇", nullptr, &PhoneManager::ChatMessagePanel_AiWei, &ValueManager::AiweiFavorability,
         &WIN6_And_Relation_Manager::AiweiDailyTalkTimes, true},
        {"小花", nullptr, &PhoneManager::ChatMessagePanel_Xiaohua, &ValueManager::XiaohuaFavorability,
         &WIN6_And_Relation_Manager::XiaohuaDailyTalkTimes, true},
        {"何同学", nullptr, &PhoneManager::ChatMessagePanel_Hetongxue, &ValueManager::HetongxueFavorability,
         &WIN6_And_Relation_Manager::HetongxueDailyTalkTimes, false},
    };
    OpenChat();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* panel = (phone->*c.panel).get();
        GameObject* entry = nullptr;
        // The entry is looked up by the name shown on it, which also proves that the friend is in
        // the list.
        for (const auto& child : phone->FriendsListContent->children())
            if (child->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()->text == c.name)
                entry = child.get();
        ASSERT_NE(entry, nullptr);
        // The confession is tied to 70 exactly: 69 and 71 on either side show the daily buttons.
        for (int fav : {69, 70, 71}) {
            SCOPED_TRACE(fav);
            vm->*c.fav = fav;
            // At 71 the talk is marked as used, so the same pass also checks that the label counts
            // 1/1.
            rel->*c.talk = fav == 71 ? 1 : 0;
            rel->PlayerCurrentRelationStatus = 0;
            // The label and buttons are worked out on this press, so the values above have to be
            // set before it.
            Press(entry);
            if (fav == 70 && c.confessable) {
                EXPECT_EQ(BtnLabel(panel, "Button1"), "<color=red>跟她表白</color>");
                EXPECT_FALSE(Shown(Btn(panel, "Button2")->gameObject()));
            } else {
                EXPECT_EQ(BtnLabel(panel, "Button1"), fav == 71 ? "日常闲聊 (1/1次)" : "日常闲聊 (0/1次)");
                EXPECT_EQ(BtnLabel(panel, "Button2"), "兴趣探讨 (0/1次)");
                EXPECT_TRUE(Shown(Btn(panel, "Button2")->gameObject()));
            }
        }
        if (!c.confessable) continue;
        // With a partner recorded in the relation list, 70 shows the daily buttons.
        rel->*c.talk = 0;
        vm->*c.fav = 70;
        // A partner is recorded in the list while the status field still says 0. The press has to
        // read the list and bring the status to 2.
        rel->Relation[3] = 2;
        Press(entry);
        EXPECT_EQ(rel->PlayerCurrentRelationStatus, 2);
        EXPECT_EQ(BtnLabel(panel, "Button1"), "日常闲聊 (0/1次)");
        // Cleared together with the status, or the next friend would start with a partner and
        // never offer the confession.
        rel->Relation[3] = 0;
        rel->PlayerCurrentRelationStatus = 0;
        vm->*c.fav = 10;
    }
    // A friend whose flag is cleared (a parallel chat runs) gets no buttons from the entry.
    phone->HideChatPanelBtn(phone->ChatMessagePanel_AiWei.get());
    // The buttons were hidden one line earlier, so one showing after the press could only come
    // from that press.
    phone->BoolChatAiweiDailyBtnShow = false;
    Press(phone->ChatFriend_AiWei.get());
    EXPECT_FALSE(Shown(Btn(phone->ChatMessagePanel_AiWei.get(), "Button1")->gameObject()));
}

TEST_F(PhoneChatTest, DailyChatAndInterestTalkRefusals) {
    AddPal("小花");
    AddPal("何同学");
    GameObject* xh = phone->ChatMessagePanel_Xiaohua.get();
    ValueManager* vm = ValueManager::Instance();
    OpenChat();
    Press(phone->ChatFriend_Xiaohua.get());

    // Busy: the player's message is sent and saved, a toast, nothing counted.
    rel->XiaohuaRandomBoolBusy = 1;
    ASSERT_TRUE(Btn(xh, "Button1")->Press());
    // A few frames are enough for the toast to be put up before it is read.
    rt().RunFor(0.05f, kFrame);
    EXPECT_EQ(LastToast(), "小花没有回你消息,也许在忙");
    EXPECT_EQ(BubbleText(xh, 3), "小花,在干嘛?");
    ASSERT_FALSE(phone->微信对话DataListT.empty());
    EXPECT_EQ(phone->微信对话DataListT.back().说话内容, "小花,在干嘛?");
    // An unanswered message does not use up the day's chat, so the player can try again once she
    // is free.
    EXPECT_EQ(rel->XiaohuaDailyTalkTimes, 0);
    rel->XiaohuaRandomBoolBusy = 0;

    // Tired: the round's chat is used even though the chat itself is refused for stamina.
    vm->currentA2Value = 0;
    ASSERT_TRUE(Btn(xh, "Button1")->Press());
    // With stamina at 0 no talk takes place, yet the counter goes up. The order is to count first
    // and check stamina after, and this line holds it in place.
    EXPECT_EQ(rel->XiaohuaDailyTalkTimes, 1);
    rt().RunFor(4, kFrame);
    // Pressing the entry again sets up the buttons from the new counter before the second try.
    Press(phone->ChatFriend_Xiaohua.get());
    ASSERT_TRUE(Btn(xh, "Button1")->Press());
    rt().RunFor(0.05f, kFrame);
    EXPECT_EQ(LastToast(), "闲聊太频繁了也不好");
    EXPECT_EQ(BtnLabel(xh, "Button1"), "日常闲聊 (1/1次)");
    rt().RunFor(4, kFrame);

    // Interest talk: skill gate first, then the counter.
    vm->currentB5Value = 99;
    ASSERT_TRUE(Btn(xh, "Button2")->Press());
    rt().RunFor(0.05f, kFrame);
    EXPECT_EQ(LastToast(), "你对她的兴趣不太了解（需农才大于100）");
    EXPECT_EQ(rel->XiaohuaDailyDiscussTimes, 0);
    rt().RunFor(4, kFrame);
    vm->currentB5Value = 100;
    ASSERT_TRUE(Btn(xh, "Button2")->Press());
    EXPECT_EQ(rel->XiaohuaDailyDiscussTimes, 1);
    Press(phone->ChatFriend_Xiaohua.get());
    // The skill is now sufficient, so this refusal comes from the counter, already at 1.
    ASSERT_TRUE(Btn(xh, "Button2")->Press());
    rt().RunFor(0.05f, kFrame);
    EXPECT_EQ(LastToast(), "探讨太频繁了也不好");
    rt().RunFor(4, kFrame);

    // 何同学 wants a favourability of at least 5.
    GameObject* he = phone->ChatMessagePanel_Hetongxue.get();
    Press(phone->ChatFriend_Hetongxue.get());
    // The same pattern with favourability: 4 is refused and 5 passes, so the bound itself is
    // included.
    vm->HetongxueFavorability = 4;
    ASSERT_TRUE(Btn(he, "Button2")->Press());
    rt().RunFor(0.05f, kFrame);
    EXPECT_EQ(LastToast(), "他好像不想和你说这些 (需好感度>5)");
    rt().RunFor(4, kFrame);
    vm->HetongxueFavorability = 5;
    ASSERT_TRUE(Btn(he, "Button2")->Press());
    EXPECT_EQ(rel->HetongxueDailyDiscussTimes, 1);
}

TEST_F(PhoneChatTest, ConfessionGatesCooldownAndOutcomes) {
    AddPal("艾薇");
    AddPal("小花");
    ValueManager* vm = ValueManager::Instance();
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    Ui_Manager* ui = Ui_Manager::Instance();
    OpenChat();
    // Goes only as far as the confirmation window. The confession is decided by the option pressed
    // there, which leaves each caller free to accept, cancel or be refused.
    auto confess = [&](engine::Ref<GameObject> PhoneManager::*entry, engine::Ref<GameObject> PhoneManager::*panel) {
        Press((phone->*entry).get());
        ASSERT_TRUE(Btn((phone->*panel).get(), "Button1")->Press());
        ASSERT_TRUE(Shown(ui->WINDOWS_7.get()));
    };
    // Waits four seconds before the press, so that the toast read afterwards belongs to this press
    // and not to the one before.
    auto toastAfter = [&](std::function<void()> press) {
        rt().RunFor(4, kFrame);
        press();
        rt().RunFor(0.05f, kFrame);
        auto t = Toasts();
        return t.empty() ? std::string() : t.back();
    };

    // 艾薇 at 70, key events not met: the window stays with a toast.
    vm->AiweiFavorability = 70;
    confess(&PhoneManager::ChatFriend_AiWei, &PhoneManager::ChatMessagePanel_AiWei);
    EXPECT_EQ(ui->WINDOWS_7_Title->text, "确定跟艾薇表白吗\n（只能跟一人表白，不可分手）");
    EXPECT_EQ(ui->WINDOWS_7_Options1_Text->text, "跟她表白");
    EXPECT_EQ(ui->WINDOWS_7_Options2_Text->text, "还在犹豫中");
    EXPECT_EQ(toastAfter([&] { ui->WINDOWS_7_Options1->Press(); }), "关键事件未触发,多在不同地图跟艾薇交流吧");
    // A refusal for unmet conditions keeps the window open; only cancelling or a decided
    // confession closes it.
    EXPECT_TRUE(Shown(ui->WINDOWS_7.get()));
    // "还在犹豫中" closes it and puts the buttons back.
    ASSERT_TRUE(ui->WINDOWS_7_Options2->Press());
    EXPECT_FALSE(Shown(ui->WINDOWS_7.get()));
    EXPECT_EQ(BtnLabel(phone->ChatMessagePanel_AiWei.get(), "Button1"), "<color=red>跟她表白</color>");

    // Key event met, rate 0: always a no, then the cooldown blocks a retry.
    story->Event_Aiwei_7_Judger = 1;
    rel->艾薇表白成功率 = 0;
    confess(&PhoneManager::ChatFriend_AiWei, &PhoneManager::ChatMessagePanel_AiWei);
    // Rate 0 removes chance from the result, so no draw has to be scripted here. The same holds
    // for rate 100 further down.
    ASSERT_TRUE(ui->WINDOWS_7_Options1->Press());
    EXPECT_FALSE(Shown(ui->WINDOWS_7.get()));
    EXPECT_EQ(DialogManager::Instance()->dialogIndex, 2022002) << "the chat shows its first row";
    // A refusal starts a cooldown of 5 and leaves the relation status at 0.
    EXPECT_EQ(rel->艾薇表白失败后冷却, 5);
    EXPECT_EQ(rel->PlayerCurrentRelationStatus, 0);
    // Ending the chat by hand stands in for reading it through, and has to lead on to the
    // follow-up row.
    DialogManager::Instance()->DialogR_EndEvent.RaiseOnce();
    EXPECT_EQ(DialogManager::Instance()->dialogIndex, 2023001);
    // The cooldown does not remove the button: the window still opens, and the refusal comes when
    // the option is pressed.
    confess(&PhoneManager::ChatFriend_AiWei, &PhoneManager::ChatMessagePanel_AiWei);
    EXPECT_EQ(toastAfter([&] { ui->WINDOWS_7_Options1->Press(); }), "不久前才被艾薇拒绝了,还是过些日子再尝试吧");
    // The blocked attempt left the window open, so it is closed before the next friend's turn.
    ui->Hide_WINDOWS_7();

    // 小花: needs one of events 4..6 at 2 and event 7 started; rate 100 always says yes.
    vm->XiaohuaFavorability = 70;
    rel->小花表白成功率 = 100;
    // Event 5 at 2 meets the first condition, and event 7 at 0 leaves the second unmet, so the
    // refusal below can only come from event 7.
    story->Event_Xiaohua_5_Judger = 2;
    story->Event_Xiaohua_7_Judger = 0;
    confess(&PhoneManager::ChatFriend_Xiaohua, &PhoneManager::ChatMessagePanel_Xiaohua);
    EXPECT_EQ(ui->WINDOWS_7_Title->text, "确定跟小花表白吗\n（只能跟一人表白，不可分手）");
    EXPECT_EQ(toastAfter([&] { ui->WINDOWS_7_Options1->Press(); }), "关键事件未触发,多在不同地图跟小花交流吧");
    story->Event_Xiaohua_7_Judger = 1;
    TaskManager::Instance()->创建任务("26");
    // The window is still open from the refused press, so the option is pressed again directly,
    // now with both conditions met.
    ASSERT_TRUE(ui->WINDOWS_7_Options1->Press());
    EXPECT_FALSE(Shown(ui->WINDOWS_7.get()));
    EXPECT_EQ(rel->PlayerCurrentRelationStatus, 1);
    EXPECT_EQ(rel->XiaohuaRelation, 1);
    // Acceptance adds one point of favourability, from 70 to 71. That also moves her off the value
    // that offers the confession.
    EXPECT_EQ(vm->XiaohuaFavorability, 71);
    EXPECT_EQ(DialogManager::Instance()->dialogIndex, 4010002) << "the chat shows its first row";
    // The chat's end plays the talk-window row.
    DialogManager::Instance()->DialogR_EndEvent.RaiseOnce();
    EXPECT_TRUE(Shown(Ui_Manager::Instance()->WINDOWS_1.get()));
}

TEST_F(PhoneChatTest, LeaveRequestGrantedOnceAMonth) {
    AddPal("单位领导");
    ComputerPanelManager* job = ComputerPanelManager::Instance();
    // The request belongs to a job, so the player is made an employee with 20 days of attendance
    // to do this month.
    job->判断你是否已入职的变量 = 1;
    job->本月需上班打卡次数 = 20;
    GameObject* panel = phone->ChatMessagePanel_入职负责人.get();
    OpenChat();
    TaskManager::Instance()->创建任务("38");
    Press(phone->ChatFriend_入职负责人.get());
    ASSERT_TRUE(Shown(Btn(panel, "Button1")->gameObject()));
    EXPECT_EQ(BtnLabel(panel, "Button1"), "请假");
    // Both steps wait zero seconds on the queue, so they run within the press.
    ASSERT_TRUE(Btn(panel, "Button1")->Press());
    // Two bubbles arrive within the press. The request came first and has moved down to index 4,
    // with the answer above it at 3.
    EXPECT_EQ(BubbleText(panel, 4), "领导,我这几天有急事,可能需要请假");
    EXPECT_EQ(BubbleText(panel, 3), "可以,记得不要影响到工作,有冲突的话记得让同事先顶替你的岗位");
    EXPECT_EQ(job->请假次数, 1);
    // Leave takes one day off the month's duty, 20 to 19, and the line below marks today as
    // worked.
    EXPECT_EQ(job->本月需上班打卡次数, 19);
    EXPECT_EQ(job->今天是否已上班, 1);
    EXPECT_FALSE(Shown(phone->Dialog_PhoneBackBtnInteraction.get()));
    EXPECT_TRUE(Shown(Ui_Manager::Instance()->WINDOWS_1.get())) << "the granted leave's talk row";

    // A second request this month: only the draw decides the refusal, the job fields stay.
    const struct {
        int draw;
        const char* text;
    } refusals[] = {{1, "又请假!？我记得你不是才请过假吗，没法再给你批假了"},
                    {60, "又请假!？我记得你不是才请过假吗，没法再给你批假了"},
                    {61, "这个月你已经请过假了哦"},
                    {80, "这个月你已经请过假了哦"},
                    {81, "我看你小子是不想要工作了!"},
                    {100, "我看你小子是不想要工作了!"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.draw);
        // One draw is scripted for each press, so the answer follows from that number alone.
        engine::Random::Script({static_cast<double>(r.draw)});
        ASSERT_TRUE(Btn(panel, "Button1")->Press());
        rt().RunFor(0.1f, kFrame);
        EXPECT_EQ(BubbleText(panel, 3), r.text);
        // A refused request costs nothing: the duty stays at 19 from the granted leave, through
        // all six rows.
        EXPECT_EQ(job->本月需上班打卡次数, 19);
        EXPECT_FALSE(Shown(phone->Dialog_ChatBackBtnInteraction.get()));
    }
}

// The save of the chat app, replayed into a fresh phone: friends in order, bubbles without dots,
// sounds or new lines.
class PhoneChatReplayTest : public GameFixture {};

TEST_F(PhoneChatReplayTest, FortyLinesReplayWithoutChangingTheSave) {
    // Declared outside the blocks because it outlives the first phone, feeds the second and is
    // compared at the end.
    nlohmann::ordered_json saved;
    {
        // A bare manager without a scene is enough to fill the lists and write them out. The block
        // ends its life before the scene creates its own.
        PhoneManager p;
        for (const char* n : {"小花", "林婉静", "单位领导"}) p.Add好友名称Data(n);
        // Every third line is the player's: 3, 6 and so on up to 39, which makes 13 of the 40.
        // Both sides of a conversation are therefore replayed.
        for (int i = 1; i <= 40; ++i) p.Add微信对话Data("小花", i % 3 ? "对方" : "你", "第" + std::to_string(i) + "句");
        p.Add微信对话Data("单位领导", "对方", "明天早点来");
        // This name is in the saved friend list but no such friend can be built, so its line has
        // no panel to go to. The line after it names a known friend but an unknown speaker.
        p.Add微信对话Data("林婉静", "对方", "不在好友里");
        p.Add微信对话Data("小花", "旁白", "不认识的说话人");
        auto writer = engine::SaveFields::Writer(saved);
        p.DeclareSavedFields(writer);
    }
    // The delayed execution and the script manager are built before the phone. The save is read
    // last, once the PhoneManager it fills exists.
    LoadScene([&saved](game::SceneContext& ctx) {
        game::core::BuildDelayedExecution();
        GameObject::Create("A1_ScriptManager")->AddComponent<A1_ScriptManager>();
        game::phone::BuildMainScene(ctx);
        auto reader = engine::SaveFields::Reader(saved, "PhoneManager");
        // The same declaration serves both directions: handed a writer it stores the fields,
        // handed a reader it fills them.
        PhoneManager::Instance()->DeclareSavedFields(reader);
    });
    engine::AudioSource::ClearHistory();
    // The replay runs over the following frames, so half a second passes before the panels are
    // inspected.
    rt().RunFor(0.5f, kFrame);
    PhoneManager* phone = PhoneManager::Instance();
    ASSERT_TRUE(phone->ChatFriend_Xiaohua);
    ASSERT_TRUE(phone->ChatFriend_入职负责人);
    std::string names;
    for (const auto& e : phone->FriendsListContent->children())
        names += e->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()->text + " ";
    // The order follows the save, with the mother in front, and the skipped name leaves no gap.
    EXPECT_EQ(names, "老妈 小花 单位领导 ") << "an unknown friend name is skipped";
    GameObject* content = PhoneManager::FindDeepChild(phone->ChatMessagePanel_Xiaohua.get(), "Content");
    ASSERT_EQ(content->transform().childCount(), 15);
    auto text = [&](int child) {
        return PhoneManager::FindDeepChild(content->transform().GetChild(child)->gameObject(), "Text (Legacy)")
            ->GetComponent<engine::Text>()
            ->text;
    };
    EXPECT_EQ(text(3), "第40句");
    EXPECT_EQ(text(14), "第29句");
    EXPECT_EQ(PhoneManager::FindDeepChild(phone->ChatMessagePanel_入职负责人.get(), "Content")->transform().childCount(),
              4);
    nlohmann::ordered_json after;
    auto writer = engine::SaveFields::Writer(after);
    phone->DeclareSavedFields(writer);
    // The comparison covers field order as well as content. The unknown friend and speaker have to
    // survive too, and a replay that saved its lines again would make the lists longer.
    EXPECT_EQ(after, saved);
    EXPECT_TRUE(phone->消息绿点ListT.empty());
    EXPECT_FALSE(phone->ChatGreenPoint->activeSelf());
    EXPECT_TRUE(engine::AudioSource::History().empty());
    // Child 3 is the entry's dot, which has to stay off for everyone, since replayed lines count
    // as already read.
    for (const auto& e : phone->FriendsListContent->children())
        EXPECT_FALSE(e->transform().GetChild(3)->gameObject()->activeSelf());
}

}  // namespace
