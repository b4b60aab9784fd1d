/*
 * Checks the last relationship steps, marriage and sworn friendship, and the phone friendship that
 * a first liking brings. A panel opened for a character offers the last step at favorability 99.
 * The press is then answered by a toast, a dialogue chain or a confirm window, and agreeing starts
 * a dialogue tree, which for a marriage leads on to the standard ending. On the phone side a
 * favorability change above 0 creates the friend entry and chat panel, after which messages,
 * replies and daily buttons take turns. Conditions are read from shared manager fields, so the
 * tests set those before opening a panel or triggering a message.
 */
#include <string>
#include <vector>

#include "RelationsFixture.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/PlanWindowsManager.h"
#include "game/core/RoundManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/story/Outcome_Manager.h"

namespace {

class LastStepsTest : public RelationsFixture {
protected:
    A2_SceneObjectManager* store = nullptr;
    PhoneManager* phone = nullptr;

    void SetUp() override {
        RelationsFixture::SetUp();
        store = A2_SceneObjectManager::Instance();
        phone = PhoneManager::Instance();
    }
    // The newest bubble of a chat panel.
    static std::string Newest(GameObject* panel) {
        GameObject* content = PhoneManager::FindDeepChild(panel, "Content");
        // The first three children of the content object are not bubbles. The newest bubble sits
        // directly after them at index 3, so three children or fewer mean an empty chat.
        if (!content || content->transform().childCount() <= 3) return "";
        GameObject* bubble = content->transform().GetChild(3)->gameObject();
        GameObject* label = PhoneManager::FindDeepChild(bubble, "Text (Legacy)");
        auto* t = label ? label->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "";
    }
    static engine::Button* PanelButton(GameObject* panel, const char* name) {
        GameObject* o = PhoneManager::FindDeepChild(panel, name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    static std::string ChildText(GameObject* o, int child) {
        GameObject* c = o->transform().GetChild(child)->gameObject();
        auto* t = c->GetComponent<engine::Text>();
        // The label is either on the object itself or on its first child, as with a button's
        // caption.
        if (!t && c->transform().childCount() > 0) t = c->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>();
        return t ? t->text : "";
    }
    // Counts the matching records instead of looking for one, so that a name listed twice is
    // noticed.
    int FriendRecords(const std::string& name) const {
        int n = 0;
        for (const auto& r : phone->好友名称DataListT) n += r.好友名称 == name ? 1 : 0;
        return n;
    }
    // Reads a tree's lines through its window.
    void ReadTree(engine::DialogueTreeController* c) {
        DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
        // The limit of 20 lines turns a tree that never ends into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 20 && c->isRunning(); ++i) {
            // The wait lets the line finish typing, so the press that follows moves the tree on.
            Seconds(5);
            trees->win1Parts.next->Press();
        }
    }
};

// ---- marriage conditions --------------------------------------------------------------------

TEST_F(LastStepsTest, MarriageConditionsByConditionNumber) {
    struct Case {
        bool xiaohua;
        int condition, house, car, cash;
        bool met;
    };
    // For 小花, #1 needs house 1 and 50000 cash, and #2 needs house 2, car 2 and the same cash. For
    // 艾薇, #1 needs house 3 and car 3, #2 house 1 and car 1, and cash plays no part. Other numbers
    // are not met even with the best values, as 0 for 小花 and 3 for 艾薇 show.
    const Case cases[] = {
        {true, 1, 1, 0, 50000, true},   {true, 1, 1, 0, 49999, false}, {true, 1, 0, 3, 90000, false},
        {true, 2, 2, 2, 50000, true},   {true, 2, 2, 1, 50000, false}, {true, 2, 3, 3, 49999, false},
        {true, 0, 3, 3, 90000, false},  {false, 1, 3, 3, 0, true},     {false, 1, 3, 2, 90000, false},
        {false, 1, 2, 3, 0, false},     {false, 2, 1, 1, 0, true},     {false, 2, 1, 0, 90000, false},
        {false, 3, 3, 3, 90000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xiaohua ? "小花" : "艾薇") + " #" + std::to_string(c.condition) + " house " +
                     std::to_string(c.house) + " car " + std::to_string(c.car) + " cash " + std::to_string(c.cash));
        // Both characters get the number, although each case asks only one of them.
        rel->小花结婚条件序号 = rel->艾薇结婚条件序号 = c.condition;
        store->房子等级 = c.house;
        store->车子等级 = c.car;
        vm->currentA1Value = c.cash;
        EXPECT_EQ(c.xiaohua ? rel->小花结婚条件() : rel->艾薇结婚条件(), c.met);
    }
}

TEST_F(LastStepsTest, TheLastStepButtonShowsOnlyAt99) {
    rel->XiaohuaRelation = 1;
    // At 98 it is too early for the step, and 100 is the value that the step itself sets, so the
    // button is gone again.
    for (int f : {98, 99, 100}) {
        vm->XiaohuaFavorability = f;
        OpenPanel("小花");
        EXPECT_EQ(Shown(rel->WIN6_Btn_Marry.get()), f == 99) << f;
    }
}

TEST_F(LastStepsTest, AnUnmetConditionExplainsWhatIsMissing) {
    rel->XiaohuaRelation = rel->AiweiRelation = 1;
    vm->XiaohuaFavorability = vm->AiweiFavorability = 99;
    store->房子等级 = 1;
    // One short of the 50000 that both of 小花's conditions ask for, so she stays unmet even when
    // the house level rises later.
    vm->currentA1Value = 49999;
    rel->小花结婚条件序号 = 1;

    // Her family's story first.
    OpenPanel("小花");
    rel->WIN6_Btn_Marry->Press();
    EXPECT_EQ(ToastsNow(), std::vector<std::string>{"你对小花家庭背景还不够了解(前置故事未触发)"});
    EXPECT_FALSE(TalkOpen());

    struct Case {
        const char* name;
        // A pointer to member lets one loop set the condition number of either character.
        int W::*condition;
        int number;
        int chainSecondRow;  // 0: nothing plays
    };
    const Case cases[] = {
        {"小花", &W::小花结婚条件序号, 1, 4022002},
        {"小花", &W::小花结婚条件序号, 2, 4021002},
        {"小花", &W::小花结婚条件序号, 0, 0},
        {"艾薇", &W::艾薇结婚条件序号, 1, 2023002},
        {"艾薇", &W::艾薇结婚条件序号, 2, 2024002},
    };
    // With the value 2 the background story counts as known, so the press gets past the toast
    // above and on to the condition itself.
    story->Event_Xiaohua_7_Judger = story->Event_Aiwei_7_Judger = 2;
    store->房子等级 = 3;
    store->车子等级 = 0;  // 艾薇's #1 needs car level 3, #2 level 1
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(c.number));
        rel->*c.condition = c.number;
        OpenPanel(c.name);
        rel->WIN6_Btn_Marry->Press();
        EXPECT_FALSE(ui->WINDOWS_7->activeSelf());
        EXPECT_TRUE(ToastsNow().empty());
        // Number 0 belongs to no condition, so the press is silent: no toast, no chain and no
        // confirm window.
        if (c.chainSecondRow == 0) {
            EXPECT_FALSE(TalkOpen());
            continue;
        }
        ASSERT_TRUE(TalkOpen());
        // The first row of the chain is on screen, so the index already names the second one.
        EXPECT_EQ(dm->dialogIndex, c.chainSecondRow);
        // The chain is read out so that the talk window is closed before the next case looks at
        // it.
        ReadToEnd();
    }
}

TEST_F(LastStepsTest, MarriageFromPartnerToTheEnding) {
    rel->AiweiRelation = 1;
    vm->AiweiFavorability = 99;
    story->Event_Aiwei_7_Judger = 2;
    rel->艾薇结婚条件序号 = 2;
    // Exactly what 艾薇's condition 2 asks for, with no cash needed.
    store->房子等级 = store->车子等级 = 1;
    OpenPanel("艾薇");
    rel->WIN6_Btn_Marry->Press();
    ASSERT_TRUE(ui->WINDOWS_7->activeSelf());
    EXPECT_EQ(ui->WINDOWS_7_Title->text,
              "结婚会立即<color=red>进入游戏结局</color>,是否现在求婚?\n<color=red>(结局后,下次游戏将从头开始)");
    EXPECT_EQ(ui->WINDOWS_7_Options1_Text->text, "确认!");
    EXPECT_EQ(ui->WINDOWS_7_Options2_Text->text, "再筹划筹划");

    // Not yet: the window closes and nothing changes.
    ui->WINDOWS_7_Options2->Press();
    EXPECT_FALSE(ui->WINDOWS_7->activeSelf());
    EXPECT_EQ(rel->AiweiRelation, 1);

    // The panel is opened again, which also shows that refusing left the step available.
    OpenPanel("艾薇");
    rel->WIN6_Btn_Marry->Press();
    ui->WINDOWS_7_Options1->Press();
    // Agreeing moves the relation from 1 to 2 and fills the favorability before the tree has been
    // read.
    EXPECT_EQ(rel->AiweiRelation, 2);
    EXPECT_EQ(vm->AiweiFavorability, 100);
    engine::DialogueTreeController* tree = DialogueSystemManagerNew::Instance()->艾薇对话Controller.get();
    ASSERT_TRUE(tree->isRunning());
    ReadTree(tree);
    EXPECT_FALSE(tree->isRunning());
    Outcome_Manager* ending = Outcome_Manager::Instance();
    ASSERT_TRUE(ending->OutComeConfirmWindwos);
    // Nothing here calls the ending directly; it comes up because the tree was read to its end.
    EXPECT_TRUE(ending->OutComeConfirmWindwos->activeInHierarchy());
    EXPECT_EQ(ending->OutComeCondition->text, "触发条件: 标准通关");
}

TEST_F(LastStepsTest, SwornFriendshipNeedsHisStoryAndTheCash) {
    vm->HetongxueFavorability = 99;
    rel->何同学患难之交所需金钱 = 30000;
    vm->currentA1Value = 90000;
    story->Event_Hetongxue_10_Judger = 1;
    OpenPanel("何同学");
    ASSERT_TRUE(Shown(rel->WIN6_Btn_Marry.get()));
    // Judged when the panel opened: the story finishing meanwhile does not count.
    story->Event_Hetongxue_10_Judger = 2;
    rel->WIN6_Btn_Marry->Press();
    EXPECT_EQ(ToastsNow(), std::vector<std::string>{"你未了解何同学当前困境(前置故事未触发)"});

    // One below the sum he needs. Opening the panel again also takes in the finished story, so the
    // answer is now about the money.
    vm->currentA1Value = 29999;
    OpenPanel("何同学");
    rel->WIN6_Btn_Marry->Press();
    EXPECT_EQ(ToastsNow(), std::vector<std::string>{"他还缺<color=red>30000块钱</color>,你似乎帮不上忙"});
    EXPECT_FALSE(ui->WINDOWS_7->activeSelf());

    // The exact sum is enough.
    vm->currentA1Value = 30000;
    OpenPanel("何同学");
    rel->WIN6_Btn_Marry->Press();
    ASSERT_TRUE(ui->WINDOWS_7->activeSelf());
    EXPECT_EQ(ui->WINDOWS_7_Options2_Text->text, "再等等");
    ui->WINDOWS_7_Options1->Press();
    EXPECT_EQ(rel->HetongxueRelation, 2);
    EXPECT_EQ(vm->HetongxueFavorability, 100);
    EXPECT_EQ(vm->currentA1Value, 30000) << "compared, not taken";
    EXPECT_TRUE(DialogueSystemManagerNew::Instance()->何同学对话Controller->isRunning());
}

TEST_F(LastStepsTest, ARefusedConfessionWaitsFiveRoundChanges) {
    rel->小花表白失败后冷却 = 5;
    RoundManager* rounds = RoundManager::Instance();
    // The counter goes 5, 4, 3, 2, 1, 0, so it is above 0 after four changes and no longer after
    // the fifth.
    for (int change = 1; change <= 5; ++change) {
        rounds->回合数相关变量集中更新();
        EXPECT_EQ(rel->小花表白失败后冷却 > 0, change < 5) << change;
    }
    rounds->回合数相关变量集中更新();
    // The counter does not stop at 0, so the end of the wait has to be recognised by a value of 0
    // or less, not by 0 alone.
    EXPECT_EQ(rel->小花表白失败后冷却, -1) << "it keeps falling";
}

// ---- phone friendship -----------------------------------------------------------------------

TEST_F(LastStepsTest, TheFirstLikingMakesAPhoneFriendOnce) {
    GameObject* plan = PhoneManager::FindDeepChild(PlanWindowsManager::Instance()->PlanOptionsParent.get(), "Plan2_1");
    ASSERT_TRUE(plan);
    // Hidden by hand, so that finding it shown later proves that the new friendship switched it
    // on.
    plan->SetActive(false);
    vm->XiaohuaFavorability = 3;
    // Taking 5 from 3 leaves nothing above 0, so no friend is made. The gain of 3 that follows
    // lifts the value above 0 and creates one.
    Change("XiaohuaF", -5);
    EXPECT_FALSE(store->BoolChatFriend_xiaohua) << "not above 0";
    EXPECT_FALSE(phone->ChatFriend_Xiaohua);

    Change("XiaohuaF", 3);
    EXPECT_TRUE(store->BoolChatFriend_xiaohua);
    ASSERT_TRUE(phone->ChatFriend_Xiaohua);
    ASSERT_TRUE(phone->ChatMessagePanel_Xiaohua);
    EXPECT_TRUE(plan->activeSelf());
    EXPECT_EQ(FriendRecords("小花"), 1);
    EXPECT_TRUE(TalkOpen()) << "chain 4011001";
    ReadToEnd();
    // The task is checked only after the chain has been read and a further second has passed.
    Seconds(1);
    EXPECT_TRUE(TaskManager::Instance()->检测是否在进行指定任务("42"));
    GameObject* panel = phone->ChatMessagePanel_Xiaohua.get();
    EXPECT_EQ(Newest(panel), "有什么好事要想到我哦");
    EXPECT_EQ(ChildText(PanelButton(panel, "Button2")->gameObject(), 0), "回复：  倒霉事就先想到你");

    // The player opens her chat and answers: the player's line, the daily buttons unlocked, her answer a second later.
    EXPECT_FALSE(phone->BoolChatXiaohuaDailyBtnShow);
    ui->Show_WINDOWS_4_Phone();
    // The chat panel is made visible before the friend entry is pressed.
    phone->ChatPanel->SetActive(true);
    ASSERT_TRUE(phone->ChatFriend_Xiaohua->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(ChildText(PanelButton(panel, "Button1")->gameObject(), 0), "回复：  会的")
        << "no daily buttons before her first message is answered";
    ASSERT_TRUE(PanelButton(panel, "Button1")->Press());
    // The player's own line appears with the press and unlocks the daily buttons at once; her
    // answer comes later.
    EXPECT_EQ(Newest(panel), "会的~");
    EXPECT_TRUE(phone->BoolChatXiaohuaDailyBtnShow);
    Seconds(1.5);
    EXPECT_EQ(Newest(panel), "这还差不多");

    // The address is kept to show that a later gain leaves the same entry in place instead of
    // building a new one.
    const GameObject* entry = phone->ChatFriend_Xiaohua.get();
    Change("XiaohuaF", 5);
    EXPECT_EQ(phone->ChatFriend_Xiaohua.get(), entry) << "no second friend";
    EXPECT_EQ(FriendRecords("小花"), 1);
}

TEST_F(LastStepsTest, AFriendNameAlreadyListedIsNotListedTwice) {
    // The name is on the list while the chat entry does not exist yet. The entry must still be
    // created, but without a second record.
    phone->Add好友名称Data("何同学");
    Change("HetongxueF", 1);
    ASSERT_TRUE(phone->ChatFriend_Hetongxue);
    EXPECT_EQ(FriendRecords("何同学"), 1);
    EXPECT_EQ(Newest(phone->ChatMessagePanel_Hetongxue.get()), "行了,加上了");
    // His first message offers a single answer, so the second button stays hidden.
    EXPECT_FALSE(PanelButton(phone->ChatMessagePanel_Hetongxue.get(), "Button2")->gameObject()->activeSelf());
}

TEST_F(LastStepsTest, FriendListRelationBands) {
    struct Case {
        int favourability;
        const char* female;
        const char* male;
    };
    // The values sit on both edges of the bands: 0, 1 to 15, 16 to 40, 41 to 70, 71 to 99, and
    // 100. Anything outside 0 to 100 gives an empty text, and the gender only changes the wording,
    // not the limits.
    const Case cases[] = {{-1, "", ""},
                          {0, "一面之缘", "表面朋友"},
                          {1, "萍水朋友", "普通朋友"},
                          {15, "萍水朋友", "普通朋友"},
                          {16, "无话不说", "趣味相投"},
                          {40, "无话不说", "趣味相投"},
                          {41, "知心知底", "交心伙伴"},
                          {70, "知心知底", "交心伙伴"},
                          {71, "热恋情侣", "死党"},
                          {99, "热恋情侣", "死党"},
                          {100, "偕老伴侣", "患难之交"},
                          {101, "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(W::updateChatFriendsFavorability("女", c.favourability), c.female) << c.favourability;
        EXPECT_EQ(W::updateChatFriendsFavorability("男", c.favourability), c.male) << c.favourability;
    }
    // A gender that is neither of the two known ones gives an empty text even for a value inside
    // the bands.
    EXPECT_EQ(W::updateChatFriendsFavorability("其他", 50), "");
}

TEST_F(LastStepsTest, FriendEntriesShowTheBandNotTheStage) {
    Change("AiweiF", 1);
    ReadToEnd();
    // Written directly to the field, past the change method, so that the stage does not move along
    // with the value.
    vm->AiweiFavorability = 40;  // the stage is still 1
    rel->UpdateChatRelation();
    EXPECT_EQ(rel->艾薇当前关系文本, "萍水朋友");
    // The entry takes its wording from the value 40, which falls into the band from 16 to 40,
    // while the stage text still says 萍水朋友.
    EXPECT_EQ(ChildText(phone->ChatFriend_AiWei.get(), 1), "好感度： 40\n关系： 无话不说");
    if (phone->ChatFriend_aHua) {
        const auto& kids = phone->ChatFriend_aHua->transform().parent()->gameObject()->children();
        // Where this entry exists, it has to stay the last one in the friend list after an update.
        EXPECT_EQ(kids.back().get(), phone->ChatFriend_aHua.get());
    }
}

TEST_F(LastStepsTest, RandomMessagesNeedTheCharacterAtThePlace) {
    Change("AiweiF", 5);
    ReadToEnd();
    // Gives the first friend message time to arrive, so that it is not mistaken for a random one.
    Seconds(5);
    if (!store->_NPC_aiwei_stadium) store->_NPC_aiwei_stadium = GameObject::Create("_NPC_aiwei_stadium");
    store->_NPC_aiwei_stadium->SetActive(false);
    for (double draw : {1, 2}) {
        // Set to 0 so that any message started for 艾薇 would show as a changed index.
        dm->dialogIndex获取表内容_艾薇 = 0;
        // The scripted draw fixes the outcome of the random choice. Both draws tried here need her
        // at the stadium, where she is hidden.
        engine::Random::Script({draw});
        rel->微信好友随机主动发微信消息给你();
        Seconds(3.5);
        EXPECT_EQ(dm->dialogIndex获取表内容_艾薇, 0) << draw;
    }
    store->_NPC_aiwei_stadium->SetActive(true);
    // The same draw as in the first silent attempt. Only her presence differs, and now the message
    // arrives.
    engine::Random::Script({1});
    rel->微信好友随机主动发微信消息给你();
    Seconds(3.5);
    EXPECT_EQ(Newest(phone->ChatMessagePanel_AiWei.get()), "我在体育场跑步，今天的晚霞特别好看。");
}

// A random message waits for the player's reply; answered, it plays to its end, gives its liking
// and brings the daily buttons (and with them the confession) back.
TEST_F(LastStepsTest, ARandomMessageOffersItsReplyAndPlaysToItsEnd) {
    Change("XiaohuaF", 5);
    ReadToEnd();
    Seconds(5);
    GameObject* panel = phone->ChatMessagePanel_Xiaohua.get();
    ASSERT_TRUE(panel);
    ui->Show_WINDOWS_4_Phone();
    phone->ChatPanel->SetActive(true);
    ASSERT_TRUE(phone->ChatFriend_Xiaohua->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(PanelButton(panel, "Button1")->Press());  // her first message
    Seconds(2);
    ASSERT_TRUE(phone->BoolChatXiaohuaDailyBtnShow);

    // Draw 0 picks a message that arrives without the test placing her anywhere first.
    engine::Random::Script({0});
    rel->微信好友随机主动发微信消息给你();
    Seconds(3.5);
    EXPECT_EQ(Newest(panel), "二狗，今天地里摘了一筐黄瓜，要不要给你送点？");
    // The daily buttons are withdrawn while the random message is waiting for its reply.
    EXPECT_FALSE(phone->BoolChatXiaohuaDailyBtnShow);
    // The reply is not expected together with the message, so its button is looked for only after
    // this further wait.
    Seconds(10);
    engine::Button* reply = PanelButton(panel, "Button1");
    ASSERT_TRUE(reply->gameObject()->activeSelf()) << "the reply is offered";
    EXPECT_EQ(ChildText(reply->gameObject(), 0), "点击回复:  好啊，正好没菜了");
    // Kept before the reply, because the gain of 1 comes from answering and not from receiving the
    // message.
    const int before = vm->XiaohuaFavorability;
    ASSERT_TRUE(reply->Press());
    Seconds(10);
    EXPECT_EQ(Newest(panel), "那你明天来我家拿，顺便帮我搬筐。");
    // The end of the exchange has to restore this flag; otherwise the daily buttons would stay
    // away after one random message.
    EXPECT_TRUE(phone->BoolChatXiaohuaDailyBtnShow);
    EXPECT_EQ(vm->XiaohuaFavorability, before + 1);
}

}  // namespace
