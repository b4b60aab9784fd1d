/*
 * Exercises the relation manager on the real main scene: favourability changes, the promotions,
 * caps, toasts and hint tasks they cause, the panel with its buttons, the steps of a round, and
 * saving. Favourability goes in through ChangeValue, which is what triggers promotion and hints;
 * tests that write the field directly do so to set a starting point without those effects. Button
 * tests prepare the state first, open the panel, press, and then read toasts or play the talk to
 * its end, where the gains arrive. All cases of a table share one scene, so each loop puts back
 * what the case before has changed.
 */
#include <set>
#include <string>
#include <vector>

#include "RelationsFixture.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/GiftBackpackManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

using engine::GameObject;
using W = WIN6_And_Relation_Manager;
using S = EventAndStoryManager;

class RelationsTest : public RelationsFixture {};

// ---- stages ---------------------------------------------------------------------------------

TEST_F(RelationsTest, PromotionClimbsOneStagePerChangeAndGrantsTheStageBonus) {
    struct Step {
        int change;
        int stage;
        const char* name;
        float bonus;
        const char* effect;
    };
    // Favourability runs 50, 51, 52, 72, 77. The first change already reaches 50 but moves only
    // one stage, and the next two points bring one stage each, so a stage is never skipped however
    // high the value is.
    const Step steps[] = {
        {50, 1, "萍水朋友", 0,
         "你们互相添加了微信\n<color=red>可在微信上互相聊天\n你每回合开始时回复2心情</color>"},
        {1, 2, "无话不说", 0.05f,
         "你们关系更进一步了\n<color=red>你每回合开始时回复2心情\n你美术提升时,额外提升5%</color>"},
        {1, 3, "知心知底", 0.15f,
         "你们关系更进一步了\n<color=red>你每回合开始时回复4心情\n你美术提升时,额外提升15%</color>"},
        {20, 4, "热恋情侣", 0.45f,
         "你们关系更进一步了\n<color=red>你每回合开始时回复6心情\n你美术提升时,额外提升45%\n解锁“约会”,"
         "需当面邀约</color>"},
        {5, 4, "热恋情侣", 0.45f, nullptr},  // no stage above 4 by promotion
    };
    rel->AiweiRelation = 1;  // lets her pass 70
    // Holds the name before each change, because the promotion window has to show both the old and
    // the new one.
    std::string before = rel->艾薇当前关系文本;
    EXPECT_EQ(before, "一面之缘");
    for (const Step& s : steps) {
        // Hidden before every change, so that finding it open afterwards proves that this change
        // opened it.
        ui->Hide_WINDOWS_17();
        Change("AiweiF", s.change);
        EXPECT_EQ(rel->艾薇当前关系阶段, s.stage) << s.name;
        EXPECT_EQ(rel->艾薇当前关系文本, s.name);
        EXPECT_FLOAT_EQ(rel->艾薇关系阶段属性提升系数, s.bonus);
        if (!s.effect) {
            // A change without a promotion raises favourability but must not open the window.
            EXPECT_FALSE(ui->WINDOWS_17->activeSelf());
            continue;
        }
        EXPECT_TRUE(ui->WINDOWS_17->activeSelf());
        EXPECT_EQ(rel->原关系文本->text, before);
        EXPECT_EQ(rel->新关系文本->text, s.name);
        EXPECT_EQ(rel->晋升角色名字->text, "艾薇");
        EXPECT_EQ(rel->关系效果文本->text, s.effect);
        before = s.name;
    }
}

TEST_F(RelationsTest, TheFriendshipTrackHasItsOwnNamesAndUnlocksPlaying) {
    // Without this key step his favourability would stop at 70. The changes add up to 1, 21, 51
    // and 81, one stage each.
    story->Event_Hetongxue_10_Judger = 1;
    for (int change : {1, 20, 30, 30}) Change("HetongxueF", change);
    EXPECT_EQ(rel->何同学当前关系阶段, 4);
    EXPECT_EQ(rel->何同学当前关系文本, "死党");
    EXPECT_FLOAT_EQ(rel->何同学关系阶段属性提升系数, 0.45f);
    EXPECT_EQ(rel->关系效果文本->text,
              "你们关系更进一步了\n<color=red>你每回合开始时回复6心情\n你行政提升时,额外提升45%\n解锁“约玩”,"
              "需当面邀约</color>");
    EXPECT_EQ(rel->小花当前关系阶段, 0) << "only the changed character climbs";
}

// ---- caps and toasts ------------------------------------------------------------------------

TEST_F(RelationsTest, FavourabilityIsHeldAt70UntilTheKeyStepWithTheRightToast) {
    constexpr const char* kWall = "你们似乎被无形的墙隔开了,好感度永远无法进一步提高";
    constexpr const char* kSubtle = "你们的关系处于一种微妙的状态 (好感度瓶颈期间)";
    struct Case {
        const char* what;
        const char* key;
        int ValueManager::*field;
        int start, change;
        // Runs after the common reset and adds only the state that makes this case different.
        std::function<void(W&, S&)> setup;
        int expected;
        const char* toast;  // null: none
    };
    // The cap is 70 until the character's key step and 99 after it: 65 + 10 stops at 70, 60 + 50
    // and 98 + 5 stop at 99. Reaching 70 brings a toast whose text depends on the story flags,
    // reaching 99 brings none. There is no floor at zero, as 10 - 15 gives -5.
    const Case cases[] = {
        {"艾薇 +10 at 65", "AiweiF", &ValueManager::AiweiFavorability, 65, 10, [](W&, S&) {}, 70, kSubtle},
        {"艾薇 walled", "AiweiF", &ValueManager::AiweiFavorability, 65, 10,
         [](W&, S& s) { s.Event_Aiwei_5_Judger = 2; }, 70, kWall},
        {"艾薇 partner", "AiweiF", &ValueManager::AiweiFavorability, 60, 50,
         [](W& w, S&) { w.AiweiRelation = 1; }, 99, nullptr},
        {"小花 +5 at 68", "XiaohuaF", &ValueManager::XiaohuaFavorability, 68, 5, [](W&, S&) {}, 70, kSubtle},
        {"小花 walled", "XiaohuaF", &ValueManager::XiaohuaFavorability, 68, 5,
         [](W&, S& s) { s.Event_Xiaohua_6_Judger = 2; }, 70, kWall},
        {"小花 wall passed", "XiaohuaF", &ValueManager::XiaohuaFavorability, 68, 5,
         [](W&, S& s) { s.Event_Xiaohua_6_Judger = 2, s.Event_Xiaohua_7_Judger = 1; }, 70, kSubtle},
        {"小花 married", "XiaohuaF", &ValueManager::XiaohuaFavorability, 98, 5,
         [](W& w, S&) { w.XiaohuaRelation = 2; }, 99, nullptr},
        {"何同学 key step", "HetongxueF", &ValueManager::HetongxueFavorability, 60, 50,
         [](W&, S& s) { s.Event_Hetongxue_10_Judger = 1; }, 99, nullptr},
        {"何同学 before it", "HetongxueF", &ValueManager::HetongxueFavorability, 60, 20, [](W&, S&) {}, 70,
         "你们的关系到了瓶颈(关键事件未触发)"},
        {"何同学 walled", "HetongxueF", &ValueManager::HetongxueFavorability, 60, 20,
         [](W&, S& s) { s.Event_Hetongxue_9_1_Judger = 1; }, 70, kWall},
        {"below the cap", "XiaohuaF", &ValueManager::XiaohuaFavorability, 10, -15, [](W&, S&) {}, -5,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Partner values and story flags decide both the cap and the toast, so they go back to
        // zero before the case's own setup.
        rel->AiweiRelation = rel->XiaohuaRelation = 0;
        NoStoryYet();
        c.setup(*rel, *story);
        // Written directly, so the starting value itself causes no promotion, toast or trace row.
        vm->*c.field = c.start;
        trace.clear();
        Change(c.key, c.change);
        EXPECT_EQ(vm->*c.field, c.expected);
        // Also waits until the toasts are gone, so none of them is still up when the next case
        // looks.
        const auto toasts = ToastsNow();
        if (c.toast)
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        else
            EXPECT_TRUE(toasts.empty());
        // The traced row carries the change that was asked for, not the part that fitted under the
        // cap: 10 for the case that moves from 65 to 70.
        EXPECT_TRUE(Traced("row:WIN2:" + std::string(c.key) + ":" + std::to_string(c.change)));
    }
}

// ---- hint tasks -----------------------------------------------------------------------------

TEST_F(RelationsTest, HintTasksFollowTheThresholdsAndTheStoryFlags) {
    struct Case {
        const char* key;
        int ValueManager::*field;
        int favour;  // after a +1 change
        std::function<void(S&)> flags;
        // The full set of hints that may be active. A hint too many fails the case just like a
        // missing one.
        std::set<std::string> expected;
    };
    // A hint needs its favourability and the right story flags. At 14 there is none and at 15
    // there is 997001; at 30, with the repair event's flag set, 997001 no longer appears and
    // 997002 does.
    const Case cases[] = {
        {"AiweiF", &ValueManager::AiweiFavorability, 14, [](S&) {}, {}},
        {"AiweiF", &ValueManager::AiweiFavorability, 15, [](S&) {}, {"997001"}},
        {"AiweiF",
         &ValueManager::AiweiFavorability,
         30,
         [](S& s) { s.Event_Aiwei_修电脑_Judger = 1; },
         {"997002"}},
        {"AiweiF",
         &ValueManager::AiweiFavorability,
         44,
         [](S& s) {
             s.Event_Aiwei_修电脑_Judger = 1, s.Event_Aiwei_2_Judger = 1, s.Event_Aiwei_3_Judger = 1;
         },
         {}},
        {"AiweiF",
         &ValueManager::AiweiFavorability,
         60,
         [](S& s) {
             // Event 7 is the one of her flags left at zero, and three hints are active side by
             // side.
             s.Event_Aiwei_修电脑_Judger = s.Event_Aiwei_2_Judger = 1;
             s.Event_Aiwei_3_Judger = s.Event_Aiwei_3后续_Judger = s.Event_Aiwei_4_Judger = 1;
             s.Event_Aiwei_5_Judger = s.Event_Aiwei_6_Judger = 1;
         },
         {"997003", "997005", "997007"}},
        {"AiweiF",
         &ValueManager::AiweiFavorability,
         70,
         [](S& s) {
             // Events 3, 4 and 6 stay at zero here, which turns the three hints of the case before
             // into 997004 and 997006.
             s.Event_Aiwei_修电脑_Judger = s.Event_Aiwei_2_Judger = 1;
             s.Event_Aiwei_3后续_Judger = s.Event_Aiwei_5_Judger = s.Event_Aiwei_7_Judger = 1;
         },
         {"997004", "997006"}},
        {"XiaohuaF", &ValueManager::XiaohuaFavorability, 30, [](S& s) { s.Event_Xiaohua_2_Judger = 1; }, {}},
        {"XiaohuaF", &ValueManager::XiaohuaFavorability, 40, [](S&) {}, {"998001", "998002"}},
        {"XiaohuaF",
         &ValueManager::XiaohuaFavorability,
         54,
         [](S& s) { s.Event_Xiaohua_4_Judger = 1; },
         {"998001", "998002"}},
        {"XiaohuaF",
         &ValueManager::XiaohuaFavorability,
         65,
         [](S& s) {
             s.Event_Xiaohua_2_Judger = s.Event_Xiaohua_3_Judger = 1;
             s.Event_Xiaohua_4_Judger = s.Event_Xiaohua_5_Judger = s.Event_Xiaohua_6_Judger = 1;
         },
         {"998003", "998004", "998005"}},
        {"HetongxueF", &ValueManager::HetongxueFavorability, 10, [](S&) {}, {"996001"}},
        {"HetongxueF",
         &ValueManager::HetongxueFavorability,
         39,
         [](S& s) {
             // Flags 1, 2 and 4 are set and 3 is not, which leaves 996002 as the only hint at 39.
             s.Event_Hetongxue_1_Judger = 1, s.Event_Hetongxue_2_Judger = s.Event_Hetongxue_4_Judger = 1;
         },
         {"996002"}},
        {"HetongxueF",
         &ValueManager::HetongxueFavorability,
         80,
         [](S& s) {
             s.Event_Hetongxue_1_Judger = 1;
             s.Event_Hetongxue_3_Judger = s.Event_Hetongxue_5_Judger = 1;
             s.Event_Hetongxue_8_Judger = s.Event_Hetongxue_9_Judger = s.Event_Hetongxue_10_Judger = 1;
         },
         {"996003", "996005", "996008", "996006", "996007"}},
    };
    TaskManager* tasks = TaskManager::Instance();
    std::vector<std::string> hintIds;
    // Eight ids for each of the three characters, 24 in all, so a hint started for the wrong
    // character is noticed as well.
    for (int first : {996001, 997001, 998001})
        for (int i = 0; i < 8; ++i) hintIds.push_back(std::to_string(first + i));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.favour));
        // Hints started by an earlier case would still be listed, so the task list is emptied
        // first.
        tasks->任务信息和回合数数据ListT.clear();
        NoStoryYet();
        c.flags(*story);
        // One below the target, because hints are started by a change: the +1 that follows lands
        // exactly on the value under test.
        vm->*c.field = c.favour - 1;
        Change(c.key, 1);
        Seconds(1);
        std::set<std::string> active;
        for (const auto& id : hintIds)
            if (tasks->检测是否在进行指定任务(id)) active.insert(id);
        EXPECT_EQ(active, c.expected);
    }
}

// ---- the panel ------------------------------------------------------------------------------

TEST_F(RelationsTest, ThePanelShowsTheCharacterAndOnlyTheButtonsItsStateAllows) {
    vm->XiaohuaFavorability = 30;
    // Setting the stage directly does not produce its name; the text update that follows derives
    // it, here the name of stage 2.
    rel->小花当前关系阶段 = 2;
    rel->更新好感度文本();
    rel->XiaohuaDailyGiftTimes = 1;
    OpenPanel("小花");
    EXPECT_TRUE(ui->WINDOWS_6_NPC->activeSelf());
    EXPECT_EQ(rel->NpcNameText->text, "小花");
    EXPECT_EQ(rel->FavorabilityLevelText->text, "无话不说");
    EXPECT_EQ(rel->FavorabilityNum->text, "30");
    EXPECT_EQ(rel->NpcHeadImage->sprite, rel->XiaohuaHeadSprite);
    // On these buttons child 1 is the count label and child 0 the caption.
    EXPECT_EQ(Label(rel->WIN6_Btn_Gift.get(), 1), "1/1次");
    EXPECT_EQ(Label(rel->WIN6_Btn_Chat.get(), 1), "0/1次");
    EXPECT_EQ(Label(rel->WIN6_Btn_Dating.get(), 0), "约 会");
    EXPECT_EQ(Label(rel->WIN6_Btn_Marry.get(), 0), "结 婚");
    for (auto* b : {rel->WIN6_Btn_Chat.get(), rel->WIN6_Btn_Gift.get(), rel->WIN6_Btn_Discuss.get()})
        EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(Shown(rel->WIN6_Btn_Dating.get())) << "no partner yet";
    EXPECT_FALSE(Shown(rel->WIN6_Btn_Marry.get()));

    // 何同学's play button needs only favourability above 70; his last step is the hard times.
    story->Event_Hetongxue_10_Judger = 1;
    // Just above the limit of 70. The play button appears, while the last step stays hidden until
    // the value is 99.
    vm->HetongxueFavorability = 71;
    OpenPanel("何同学");
    EXPECT_TRUE(Shown(rel->WIN6_Btn_Dating.get()));
    EXPECT_EQ(Label(rel->WIN6_Btn_Dating.get(), 0), "约 玩");
    EXPECT_EQ(Label(rel->WIN6_Btn_Marry.get(), 0), "患难之交");
    EXPECT_FALSE(Shown(rel->WIN6_Btn_Marry.get()));
    vm->HetongxueFavorability = 99;
    OpenPanel("何同学");
    EXPECT_TRUE(Shown(rel->WIN6_Btn_Marry.get()));

    // Another name fills nothing.
    OpenPanel("路人");
    // An unknown name hides the chat button but leaves the name text of the character shown
    // before.
    EXPECT_FALSE(Shown(rel->WIN6_Btn_Chat.get()));
    EXPECT_EQ(rel->NpcNameText->text, "何同学");
}

TEST_F(RelationsTest, ABusyCharacterRefusesEveryButtonFirst) {
    // Makes the date button visible, so that its refusal can be tried as well.
    rel->XiaohuaRelation = 1;
    rel->XiaohuaRandomBoolBusy = 1;
    // This and the used-up talk count would each bring a toast of their own, so seeing only the
    // busy toast proves that being busy is checked first.
    vm->currentB5Value = 0;  // would be refused for interest too
    rel->XiaohuaDailyTalkTimes = 1;
    OpenPanel("小花");
    for (auto* b : {rel->WIN6_Btn_Chat.get(), rel->WIN6_Btn_Gift.get(), rel->WIN6_Btn_Discuss.get(),
                    rel->WIN6_Btn_Dating.get()}) {
        ASSERT_TRUE(Shown(b));
        b->Press();
        EXPECT_EQ(ToastsNow(), std::vector<std::string>{"小花好像在忙什么,还是等她不忙的时候再找她吧"});
    }
    EXPECT_FALSE(TalkOpen());
    // A refused date must not use up the date of the round.
    EXPECT_EQ(rel->XiaohuaDailyDatingTimes, 0);

    rel->HetongxueRandomBoolBusy = 1;
    story->Event_Hetongxue_10_Judger = 1;
    vm->HetongxueFavorability = 80;
    OpenPanel("何同学");
    rel->WIN6_Btn_Chat->Press();
    EXPECT_EQ(ToastsNow(), std::vector<std::string>{"何同学好像在忙什么,还是等他不忙的时候再找她吧"});
    // His play button has a refusal text of its own, different from that of his chat button.
    rel->WIN6_Btn_Dating->Press();
    EXPECT_EQ(ToastsNow(), std::vector<std::string>{"何子好像在忙什么,还是等他不忙的时候再找他吧"});
}

TEST_F(RelationsTest, EachButtonChecksItsConditionsInOrder) {
    struct Case {
        const char* what;
        const char* name;
        engine::Ref<engine::Button> W::*button;
        std::function<void(W&, ValueManager&)> setup;
        const char* toast;
    };
    // Several cases break two conditions at once, and the toast shows which is checked first:
    // interest comes before the discussion count, and tiredness before the date count. At exactly
    // 100 the interest check passes, at 99 it refuses.
    const Case cases[] = {
        {"chat twice", "艾薇", &W::WIN6_Btn_Chat, [](W& w, ValueManager&) { w.AiweiDailyTalkTimes = 1; },
         "闲聊太频繁了也不好"},
        {"小花 interest before the counter", "小花", &W::WIN6_Btn_Discuss,
         [](W& w, ValueManager& v) { v.currentB5Value = 99, w.XiaohuaDailyDiscussTimes = 1; },
         "你对她的兴趣不太了解（需农才大于100）"},
        {"小花 at 100 then the counter", "小花", &W::WIN6_Btn_Discuss,
         [](W& w, ValueManager&) { w.XiaohuaDailyDiscussTimes = 1; }, "今天探讨过了"},
        {"艾薇 interest", "艾薇", &W::WIN6_Btn_Discuss, [](W&, ValueManager& v) { v.currentB1Value = 99; },
         "你对她的兴趣不太了解（需美术大于100）"},
        {"何同学 favourability", "何同学", &W::WIN6_Btn_Discuss,
         [](W&, ValueManager& v) { v.HetongxueFavorability = 4; }, "他好像不太想和你说这些(好感度达到5)"},
        {"gift at the count", "艾薇", &W::WIN6_Btn_Gift,
         [](W& w, ValueManager&) { w.AiweiDailyGiftTimes = 1; }, "频繁送礼会被当成负担吧"},
        {"tired date", "艾薇", &W::WIN6_Btn_Dating,
         [](W& w, ValueManager& v) {
             w.AiweiRelation = 1, v.currentA2Value = 24, w.AiweiDailyDatingTimes = 1;
         },
         "你好像太累了"},
        {"date twice", "艾薇", &W::WIN6_Btn_Dating,
         [](W& w, ValueManager&) { w.AiweiRelation = 1, w.AiweiDailyDatingTimes = 1; }, "刚约会过,改天吧"},
        {"play twice", "何同学", &W::WIN6_Btn_Dating,
         [](W& w, ValueManager& v) { v.HetongxueFavorability = 75, w.HetongxueDailyDatingTimes = 1; },
         "刚玩回来,改天再约吧"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vm->currentA2Value = 100;
        vm->currentB1Value = vm->currentB5Value = 100;
        // Above the 5 points his discussion asks for, so only the case that lowers it to 4 meets
        // that refusal.
        vm->HetongxueFavorability = 10;
        // The setup has to come before the panel opens, because the panel decides then which
        // buttons to show; the date button needs the relation set here.
        c.setup(*rel, *vm);
        OpenPanel(c.name);
        const int stamina = vm->currentA2Value;
        ASSERT_TRUE(Shown((rel->*c.button).get()));
        (rel->*c.button)->Press();
        EXPECT_EQ(ToastsNow(), std::vector<std::string>{c.toast});
        EXPECT_FALSE(TalkOpen());
        // A refusal costs nothing.
        EXPECT_EQ(vm->currentA2Value, stamina);
        // Clears the daily counts and, with the next line, the partner, so that a used-up count
        // cannot refuse a button in a later case.
        rel->ResetNpcTimes();
        rel->AiweiRelation = 0;
    }
}

TEST_F(RelationsTest, TheGiftBagOpensForTheChosenCharacterUnlessTheCountIsExactlyOne) {
    // Only a count of exactly 1 refuses a gift, so 2 opens the bag just as 0 does.
    for (int count : {0, 2}) {
        rel->HetongxueDailyGiftTimes = count;
        // Closed before each press, otherwise the second round would find the bag still open from
        // the first.
        ui->WINDOWS_13_GiftBackpack->SetActive(false);
        OpenPanel("何同学");
        rel->WIN6_Btn_Gift->Press();
        EXPECT_TRUE(ui->WINDOWS_13_GiftBackpack->activeSelf()) << count;
        EXPECT_EQ(GiftBackpackManager::Instance()->ReceivingGiftPersonIndex, 3);
        EXPECT_TRUE(ToastsNow().empty());
    }
}

TEST_F(RelationsTest, ADateSpendsTheRoundsDateAndStartsTheDateTree) {
    rel->XiaohuaRelation = 1;
    OpenPanel("小花");
    rel->WIN6_Btn_Dating->Press();
    // The date is counted as soon as the button is pressed, while the dialogue tree is still
    // running.
    EXPECT_EQ(rel->XiaohuaDailyDatingTimes, 1);
    engine::DialogueTreeController* c = DialogueSystemManagerNew::Instance()->小花对话Controller.get();
    EXPECT_TRUE(c->isRunning());
}

// ---- chat and discussion --------------------------------------------------------------------

TEST_F(RelationsTest, AChatCostsStaminaPlaysAChainAndEndsWithFavourability) {
    TaskManager::Instance()->创建任务("999009");
    Seconds(1);
    // The pick counts from zero.
    engine::Random::Script({3});  // the fourth chain
    OpenPanel("艾薇");
    rel->WIN6_Btn_Chat->Press();
    EXPECT_EQ(vm->currentA2Value, 95);
    EXPECT_EQ(rel->AiweiDailyTalkTimes, 1);
    ASSERT_TRUE(TalkOpen());
    // The index already points to the row after the one on show, so 2010002 means that 2010001 is
    // being read.
    EXPECT_EQ(dm->dialogIndex, 2010002) << "the chain of 2010001";
    // Stamina and the daily count change at the press, but favourability only when the chain has
    // been read to its end.
    EXPECT_EQ(vm->AiweiFavorability, 0);
    ReadToEnd();
    EXPECT_EQ(vm->AiweiFavorability, 2);
    EXPECT_TRUE(Traced("row:WIN2:AiweiF:2"));
    EXPECT_TRUE(ui->WINDOWS_2_Return->activeSelf());
    EXPECT_EQ(rel->艾薇当前关系阶段, 1) << "the first change promotes";
}

TEST_F(RelationsTest, ARefusedChatStillCountsTowardsTheChatTask) {
    TaskManager* tasks = TaskManager::Instance();
    tasks->创建任务("999009");
    Seconds(1);
    // One below the 5 stamina a chat costs.
    vm->currentA2Value = 4;
    OpenPanel("小花");
    rel->WIN6_Btn_Chat->Press();
    EXPECT_EQ(ToastsNow(), std::vector<std::string>{"你现在很累,除了回去躺床啥也不想干"});
    EXPECT_EQ(vm->currentA2Value, 4);
    EXPECT_EQ(rel->XiaohuaDailyTalkTimes, 0);
    EXPECT_FALSE(TalkOpen());
    ASSERT_FALSE(tasks->任务信息和回合数数据ListT.empty());
    EXPECT_EQ(tasks->任务信息和回合数数据ListT.back().任务ID, "999009");
    // The task counts the press itself, although the chat was refused and neither stamina nor the
    // daily count moved.
    EXPECT_EQ(tasks->任务信息和回合数数据ListT.back().任务数量, 1);
}

TEST_F(RelationsTest, DiscussionGainsGrowWithFavourabilityAndDependOnTheChain) {
    // The skill part of an effect goes through the growth rules, so each case compares the
    // discussion's skill row with the row a plain change of the expected amount gives.
    struct Case {
        const char* name;
        int ValueManager::*favour;
        int favourability;
        double pick;
        const char* skill;
        int amount;
    };
    // The gain depends on favourability and on the chain picked. The same 99 points with 何同学 give
    // 75 on B2 for pick 1 and 25 on B1 for pick 0, while 艾薇 gives 20 at 39 and 50 at 99.
    const Case cases[] = {
        {"艾薇", &ValueManager::AiweiFavorability, 39, 0, "B1", 20},
        {"艾薇", &ValueManager::AiweiFavorability, 99, 2, "B1", 50},
        {"小花", &ValueManager::XiaohuaFavorability, 40, 1, "B5", 30},
        {"何同学", &ValueManager::HetongxueFavorability, 99, 1, "B2", 75},
        {"何同学", &ValueManager::HetongxueFavorability, 99, 0, "B1", 25},
    };
    // Lifts the cap of 70 for all three characters, which the cases at 99 need.
    story->Event_Hetongxue_10_Judger = 1;
    rel->AiweiRelation = rel->XiaohuaRelation = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.skill);
        vm->currentA2Value = 100;
        vm->currentB1Value = vm->currentB2Value = vm->currentB5Value = 100;
        vm->*c.favour = c.favourability - 3;  // the chat's own +3 lands first
        rel->ResetNpcTimes();
        engine::Random::Script({c.pick});
        OpenPanel(c.name);
        rel->WIN6_Btn_Discuss->Press();
        ASSERT_TRUE(TalkOpen());
        // Drops the rows written by the press, so the rows checked below come from reading the
        // chain.
        trace.clear();
        // The end effect reads favourability when the chain ends.
        vm->*c.favour = c.favourability;
        ReadToEnd();
        std::string skillRow;
        for (const auto& e : trace)
            if (e.rfind(std::string("row:WIN2:") + c.skill + ":", 0) == 0) skillRow = e;
        // A discussion takes its 10 stamina while the chain is played out, unlike a chat, which
        // takes its cost at the press.
        EXPECT_TRUE(Traced("row:WIN2:A2:-10"));
        ASSERT_FALSE(skillRow.empty());

        trace.clear();
        // The growth rules may depend on the current skill, so the plain change has to start from
        // the same 100 as the discussion did.
        vm->currentB1Value = vm->currentB2Value = vm->currentB5Value = 100;
        vm->ChangeValue("WIN2", c.skill, c.amount);
        ASSERT_FALSE(trace.empty());
        std::string plainRow;
        for (const auto& e : trace)
            if (e.rfind(std::string("row:WIN2:") + c.skill + ":", 0) == 0) plainRow = e;
        EXPECT_EQ(skillRow, plainRow);
    }
}

TEST_F(RelationsTest, ATiredPlayerDoesNotDiscuss) {
    // One below the 10 stamina a discussion costs. The refusal leaves its daily count at zero.
    vm->currentA2Value = 9;
    OpenPanel("艾薇");
    rel->WIN6_Btn_Discuss->Press();
    EXPECT_EQ(ToastsNow(), std::vector<std::string>{"你很累,什么也不想干"});
    EXPECT_EQ(rel->AiweiDailyDiscussTimes, 0);
    EXPECT_FALSE(TalkOpen());
}

// ---- per round ------------------------------------------------------------------------------

TEST_F(RelationsTest, RoundStepsClearCountersAddMoodFromStagesAndDrawBusyDays) {
    rel->AiweiDailyTalkTimes = rel->XiaohuaDailyGiftTimes = rel->HetongxueDailyDatingTimes = 1;
    rel->LinwanjingDailyDiscussTimes = 1;
    rel->ResetNpcTimes();
    EXPECT_EQ(rel->AiweiDailyTalkTimes + rel->XiaohuaDailyGiftTimes + rel->HetongxueDailyDatingTimes +
                  rel->LinwanjingDailyDiscussTimes,
              0);

    // Stages written directly, without a promotion, so the mood row of 12 follows from stages 2, 4
    // and 0.
    rel->小花当前关系阶段 = 2;
    rel->艾薇当前关系阶段 = 4;
    rel->何同学当前关系阶段 = 0;
    trace.clear();
    rel->NPC好感度特殊效果();
    EXPECT_TRUE(Traced("row:WIN2:A4F:12"));

    // Set beforehand so that the step can be seen to leave it alone: only two draws are queued,
    // for 艾薇 and 小花, and each is stored as drawn.
    rel->HetongxueRandomBoolBusy = 1;
    engine::Random::Script({1, 7});
    rel->RandomNpcBoolBusyVoid();
    EXPECT_EQ(rel->AiweiRandomBoolBusy, 1);
    EXPECT_EQ(rel->XiaohuaRandomBoolBusy, 7);
    EXPECT_EQ(rel->HetongxueRandomBoolBusy, 1) << "not drawn";
}

TEST_F(RelationsTest, ThePlayersRelationStatusComesFromTheFirstSetSlot) {
    rel->PlayerCurrentRelationStatus = 0;
    rel->PlayerBoolReation();
    EXPECT_EQ(rel->PlayerCurrentRelationStatus, 0);
    // Slot 1 comes before slot 4, so its value is taken although slot 4 holds a higher one. When
    // slot 1 changes to 2, the status follows.
    rel->Relation[1] = 1;
    rel->Relation[4] = 2;
    rel->PlayerBoolReation();
    EXPECT_EQ(rel->PlayerCurrentRelationStatus, 1);
    rel->Relation[1] = 2;
    rel->PlayerBoolReation();
    EXPECT_EQ(rel->PlayerCurrentRelationStatus, 2);
}

// ---- saving ---------------------------------------------------------------------------------

TEST_F(RelationsTest, SavedStateComesBackAndAShortRelationArrayIsRefused) {
    rel->艾薇当前关系阶段 = 3;
    rel->XiaohuaRelation = 1;
    rel->Relation[1] = 1;
    rel->何同学关系阶段属性提升系数 = 0.15f;
    rel->LinwanjingDailyGiftTimes = 1;
    nlohmann::ordered_json slot;
    // The same DeclareSavedFields both writes and reads; the object passed in decides the
    // direction.
    auto writer = engine::SaveFields::Writer(slot);
    rel->DeclareSavedFields(writer);
    // The count pins the saved layout, so adding or removing a saved field has to change it here
    // too.
    EXPECT_EQ(slot.size(), 48u);

    // A new component on an object of its own, so the values checked below can only have come from
    // the slot.
    W& fresh = *GameObject::Create("Restored")->AddComponent<W>();
    auto reader = engine::SaveFields::Reader(slot, "WIN6_And_Relation_Manager");
    fresh.DeclareSavedFields(reader);
    EXPECT_EQ(fresh.艾薇当前关系阶段, 3);
    EXPECT_EQ(fresh.XiaohuaRelation, 1);
    EXPECT_EQ(fresh.Relation[1], 1);
    EXPECT_FLOAT_EQ(fresh.何同学关系阶段属性提升系数, 0.15f);
    EXPECT_EQ(fresh.LinwanjingDailyGiftTimes, 1);

    slot["Relation"] = nlohmann::ordered_json::array({1, 2});
    W& other = *GameObject::Create("Short")->AddComponent<W>();
    // A value found in neither the full nor the short array, so it survives only if the short one
    // is refused as a whole and not copied in part.
    other.Relation[0] = 5;
    auto shortReader = engine::SaveFields::Reader(slot, "WIN6_And_Relation_Manager");
    other.DeclareSavedFields(shortReader);
    EXPECT_EQ(shortReader.errors(), 1);
    EXPECT_EQ(other.Relation[0], 5) << "a short array keeps the scene's";
}

}  // namespace
