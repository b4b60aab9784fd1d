/*
 * Runs the story director in the loaded main scene and checks which talks, chats, tasks, flags and
 * values follow from a round, a chat outcome or a timed event. The tests drive game time by hand:
 * Load sets the round and the intro marks, Frames(1) runs the first-frame check, and Seconds lets
 * delayed starts come due. Talks are recognised by the text in the talk window, which Showing maps
 * back to a row id, while chats are counted from the captured log. The managers are singletons of
 * the running scene, so state is set after loading and the managers are fetched again after a
 * restart.
 */
#include <algorithm>
#include <set>

#include "core/ToastTexts.h"
#include "core/GameFixture.h"
#include "engine/Preferences.h"
#include "engine/SaveSlots.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

using Story = EventAndStoryManager;

// The real main scene with the story director running its first frame as the game does.
class StoryDirectorTest : public GameFixture {
protected:
    // Both pointers stay null until Load fills them. A test that loads the scene itself has to
    // assign them before it uses story, TalkOpen, Showing or ReadToEnd.
    Story* story = nullptr;
    DialogManager* dm = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        engine::Log::ClearCapture();
    }
    // A continued game past its intro, at `round`, before its first frame.
    void Load(int round = 1) {
        // The scene comes first because the singletons below are looked up in it. Everything set
        // here must be in place before the caller's Frames(1), since the first frame already acts
        // on the round and the intro mark.
        LoadMainScene(true);
        story = Story::Instance();
        dm = DialogManager::Instance();
        // Without this mark the first frame opens the intro instead of going on with the round.
        story->PlotStartJuder = true;
        story->事件判定器是否已初始化 = 1;
        RoundManager::Instance()->Round = round;
    }
    bool TalkOpen() const { return dm->TalkWindow()->activeSelf(); }
    // The chain head the talk window shows now (its first line), or 0 when it is closed.
    int Showing() const {
        if (!TalkOpen()) return 0;
        // The window holds the text after its markup was rewritten, so each candidate row goes
        // through the same RewriteMarkup before the comparison. Ids with no row in the table are
        // skipped.
        const std::string line = dm->WINDOWS1_DialogText->text;
        // The first match in list order wins, so two heads with the same text would both be
        // reported as the earlier one.
        for (int id : kHeads)
            if (const DialogManager::Row* r = dm->FindRow(id); r && DialogManager::RewriteMarkup(r->cells[2]) == line)
                return id;
        // The window is open on a line that is no listed head. Keeping this apart from 0 makes a
        // check for a closed window fail here too.
        return -1;
    }
    // A row that a test expects from Showing must be listed here, otherwise it comes back as -1.
    static constexpr int kHeads[] = {1001001, 1005001, 1006001, 1008001, 1012001, 1013001, 1015001, 1016001,
                                     1018001, 1019001, 1127001, 1209001, 1210001, 1211001, 1212001, 1213001,
                                     1214001, 1215001, 1216001, 1217001, 5012001, 81, 85, 100007, 1224001, 29};
    // Presses through the talk until the window closes, including a talk that follows on without
    // the window closing in between. The cap of 30 presses ends the loop if the window never
    // closes; that raises no failure here, so the caller's next check has to notice it.
    void ReadToEnd() {
        for (int i = 0; i < 30 && TalkOpen(); ++i) {
            Seconds(5);
            dm->Next->Press();
        }
    }
    // Counts matching log lines since the last ClearCapture. The match is by substring, so an
    // empty name counts the start of every chat.
    int ChatsStarted(const std::string& script) const {
        return engine::Log::CountContaining("剧本对话: " + script);
    }
    static bool HasTask(const std::string& id) {
        for (const auto& t : TaskManager::Instance()->任务信息和回合数数据ListT)
            if (t.任务ID == id) return true;
        return false;
    }
};

// The first frame's check starts the round's event, and only when its flag is clear.
TEST_F(StoryDirectorTest, EachRoundStartsItsEventOnceItsFlagIsClear) {
    struct Case {
        int round;
        // A member pointer rather than an address, because each case resets the runtime and Load
        // then fetches the story anew.
        bool Story::*flag;
        int row;             // the row its start plays, or 0
        const char* script;  // the chat it starts, or null
    };
    const Case cases[] = {
        {1, &Story::event1Judger, 1001001, nullptr},     {2, &Story::event9Judger, 1012001, nullptr},
        {3, &Story::event12Judger, 0, "考公对话"},       {4, &Story::event6Judger, 0, "老妈帮忙对话"},
        {5, &Story::event10Judger, 0, "爷爷对话"},       {6, &Story::event11Judger, 0, "老哥对话"},
        {7, &Story::event5Judger, 1008001, nullptr},     {8, &Story::event14Judger, 0, "老爸的梦对话"},
        {10, &Story::event13Judger, 0, "职业走向对话"},  {15, &Story::event17Judger, 0, "老爸欠债对话"},
    };
    for (const Case& c : cases) {
        for (bool done : {false, true}) {
            SCOPED_TRACE(std::to_string(c.round) + (done ? " done" : " open"));
            // Each pass starts from a fresh runtime and an empty log, so neither a talk left open
            // nor a chat counted earlier can leak into the next one.
            engine::Runtime::Reset();
            engine::Log::ClearCapture();
            Load(c.round);
            // This has to sit between Load and Frames(1): the first frame reads the flag, and a
            // later change would come after the decision.
            story->*c.flag = done;
            Frames(1);
            Seconds(2.5);
            // For rounds that start a chat the row is 0, so this also demands that the talk window
            // stays closed. Round 3 with a clear flag, for example, expects 0 here and one "考公对话"
            // in the log.
            EXPECT_EQ(Showing(), done ? 0 : c.row);
            if (c.script) {
                EXPECT_EQ(ChatsStarted(c.script), done ? 0 : 1);
            }
        }
    }
    // Rounds without an event start nothing.
    for (int round : {9, 11, 14, 16, 30}) {
        SCOPED_TRACE(round);
        engine::Runtime::Reset();
        engine::Log::ClearCapture();
        Load(round);
        Frames(1);
        Seconds(3);
        EXPECT_FALSE(TalkOpen());
        EXPECT_EQ(ChatsStarted(""), 0);
    }
}

TEST_F(StoryDirectorTest, RoundOneTalkLeadsIntoTheLandSaleChat) {
    Load(1);
    Frames(1);
    Seconds(2.5);
    // An assertion that stops the test, since reading on from another talk would make the checks
    // below meaningless.
    ASSERT_EQ(Showing(), 1001001);
    EXPECT_EQ(story->event2BoolReply, 0);
    ReadToEnd();
    EXPECT_EQ(ChatsStarted("卖地对话"), 1);
    EXPECT_FALSE(story->event1Judger);  // set by the chat's outcome only
}

// One row per chat outcome: what it sets, creates, plays, unlocks and changes.
TEST_F(StoryDirectorTest, ChatOutcomesApplyTheirChanges) {
    struct Case {
        const char* key;
        std::vector<bool Story::*> flags;
        // The row on show right after the outcome is applied, or 0 when the outcome opens no talk.
        int row;
        std::vector<const char*> tasks;  // created by the outcome or by its row's end
        // Runs last, after the row has been read to its end, so it also sees changes made there;
        // null skips it. Lambdas that need the story capture this and not the pointer, so they see
        // the one Load fetched for the current case.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Event2", {&Story::event1Judger, &Story::event2Judger}, 1127001, {"0"},
         [this] {
             EXPECT_EQ(story->event2BoolReply, 2);
             EXPECT_EQ(MapsSwitchManager::Instance()->判断旧宅地图是否激活的值, 1);
             EXPECT_TRUE(MapsSwitchManager::Instance()->Btn_Hometown->activeSelf());
         }},
        {"Event9.A", {&Story::event9Judger}, 1013001, {"6"}, [] { EXPECT_FALSE(HasTask("34")); }},
        {"Event9.B", {&Story::event9Judger}, 1013001, {"6", "34"}, nullptr},
        {"Event12", {&Story::event12Judger}, 5012001, {"9", "31"},
         [this] {
             EXPECT_EQ(story->event12BoolReply, 2);
             EXPECT_TRUE(MapsSwitchManager::Instance()->Btn_GovernmentCenter->activeSelf());
             EXPECT_TRUE(MapsSwitchManager::Instance()->Btn_HighSchool->activeSelf());
         }},
        {"Event6", {&Story::event6Judger}, 81, {},
         [this] {
             EXPECT_EQ(story->event6BoolReply, 2);
             // The starting cash of 1000 plus the motherRandomMoney of 888, both set in the loop
             // below.
             EXPECT_EQ(ValueManager::Instance()->currentA1Value, 1000 + 888);
         }},
        {"Event10.同意", {&Story::event10Judger}, 1016001, {},
         [this] {
             ValueManager* v = ValueManager::Instance();
             EXPECT_EQ(story->照护爷爷次数, 1);
             // These start from the values the loop sets, 100, 100 and 50, and should end at 70,
             // 110 and 65.
             EXPECT_EQ(v->currentA2Value, 100 - 30);
             EXPECT_EQ(v->currentC1Value, 100 + 10);
             EXPECT_EQ(v->currentA4Value, 50 + 15);
         }},
        {"Event10.拒绝", {&Story::event10Judger}, 1015001, {},
         [] { EXPECT_EQ(ValueManager::Instance()->currentC1Value, 100 - 50); }},
        {"Event11.借", {&Story::event11Judger}, 0, {},
         [this] {
             // Cash of exactly 1000 is enough and leaves 0. Together with the refusal at 999 in
             // the next test this fixes the limit.
             EXPECT_EQ(ValueManager::Instance()->currentA1Value, 1000 - 1000);
             // The countdown starts at 5; LoanTest shows that the repayment is drawn when it
             // stands at 1.
             EXPECT_EQ(story->老哥还款倒计时, 5);
         }},
        {"Event11.不借", {&Story::event11Judger}, 0, {},
         [this] {
             EXPECT_EQ(ValueManager::Instance()->currentA1Value, 1000);
             EXPECT_EQ(story->老哥还款倒计时, 0);
         }},
        {"Event14.要", {&Story::event14Judger}, 1213001, {"26"}, nullptr},
        {"Event14.不要", {&Story::event14Judger}, 1214001, {}, [] { EXPECT_FALSE(HasTask("26")); }},
        {"Event13.不定", {&Story::event13Judger}, 1209001, {},
         [] {
             ValueManager* v = ValueManager::Instance();
             // Staying undecided raises all three factors to 1.15, while each of the three choices
             // below raises one factor to 1.3 and leaves the others it checks at 1.
             EXPECT_FLOAT_EQ(v->确定走向_B1属性影响系数, 1.15f);
             EXPECT_FLOAT_EQ(v->确定走向_B2属性影响系数, 1.15f);
             EXPECT_FLOAT_EQ(v->确定走向_B5属性影响系数, 1.15f);
         }},
        {"Event13.设计", {&Story::event13Judger}, 1210001, {},
         [] {
             EXPECT_FLOAT_EQ(ValueManager::Instance()->确定走向_B1属性影响系数, 1.3f);
             EXPECT_FLOAT_EQ(ValueManager::Instance()->确定走向_B2属性影响系数, 1);
         }},
        {"Event13.考公", {&Story::event13Judger}, 1211001, {},
         [] {
             EXPECT_FLOAT_EQ(ValueManager::Instance()->确定走向_B2属性影响系数, 1.3f);
             EXPECT_FLOAT_EQ(ValueManager::Instance()->确定走向_B5属性影响系数, 1);
         }},
        {"Event13.种地", {&Story::event13Judger}, 1212001, {},
         [] {
             EXPECT_FLOAT_EQ(ValueManager::Instance()->确定走向_B5属性影响系数, 1.3f);
             EXPECT_FLOAT_EQ(ValueManager::Instance()->确定走向_B1属性影响系数, 1);
         }},
        {"Event17", {&Story::event17Judger}, 1215001, {"27"}, nullptr},
        {"任务27.车", {}, 1216001, {},
         [] {
             EXPECT_TRUE(A2_SceneObjectManager::Instance()->任务27奖励事件是否触发);
             EXPECT_EQ(A2_SceneObjectManager::Instance()->车子等级, 1);
             EXPECT_EQ(MapsSwitchManager::Instance()->载具级别, 3);
         }},
        {"任务27.两万", {}, 1217001, {},
         [] {
             EXPECT_TRUE(A2_SceneObjectManager::Instance()->任务27奖励事件是否触发);
             EXPECT_EQ(ValueManager::Instance()->currentA1Value, 1000 + 20000);
             EXPECT_EQ(MapsSwitchManager::Instance()->载具级别, 0);
         }},
        {"任务27.无", {}, 0, {},
         [] {
             // Set even when the outcome gives nothing, because this flag is raised by all three
             // ways task 27 can end.
             EXPECT_TRUE(A2_SceneObjectManager::Instance()->任务27奖励事件是否触发);
             EXPECT_EQ(ValueManager::Instance()->currentA1Value, 1000);
         }},
        {"老妈给钱", {}, 0, {},
         [] { EXPECT_EQ(ValueManager::Instance()->currentA1Value, 1000 + 888); }},
        {"何同学事件8", {}, 0, {},
         [this] {
             EXPECT_EQ(story->Event_Hetongxue_10_Judger, 1);
             // One point above the 65 set in the loop.
             EXPECT_EQ(ValueManager::Instance()->HetongxueFavorability, 66);
         }},
    };
    // Collects the keys that have a case, for the comparison with the story's own list at the end.
    std::set<std::string> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        covered.insert(c.key);
        engine::Runtime::Reset();
        // Round 9 has no event of its own, so a talk on show after the outcome comes from the
        // outcome.
        Load(9);
        Frames(1);
        ValueManager* v = ValueManager::Instance();
        // Fixed starting values, so the expected results can be written as base plus or minus
        // change. They are set after the first frame, once its work is done.
        v->currentA1Value = 1000;
        v->currentA2Value = 100;
        v->currentA4Value = 50;
        v->currentC1Value = 100;
        v->HetongxueFavorability = 65;
        A2_SceneObjectManager::Instance()->BoolChatFriend_Hetongxue = true;  // a friend long since at 65
        story->motherRandomMoney = 888;
        ASSERT_TRUE(story->剧本结果(c.key));
        for (bool Story::*flag : c.flags) EXPECT_TRUE(story->*flag);
        // Checked with no time passed, so the outcome has to open its row within the call itself.
        EXPECT_EQ(Showing(), c.row);
        // Some tasks are created only when the row ends, so the talk is read out and half a second
        // passes before they are looked up.
        ReadToEnd();
        Seconds(0.5);
        for (const char* task : c.tasks) EXPECT_TRUE(HasTask(task)) << task;
        if (c.check) c.check();
    }
    // An outcome added to the story's list without a case above fails here, naming its key.
    for (const std::string& key : Story::剧本结果列表()) EXPECT_TRUE(covered.contains(key)) << key;
}

TEST_F(StoryDirectorTest, LendingWithoutTheCashIsRefusedAndChangesNothing) {
    Load(9);
    Frames(1);
    // One short of the 1000 that the loan costs.
    ValueManager::Instance()->currentA1Value = 999;
    EXPECT_FALSE(story->剧本结果("Event11.借"));
    EXPECT_FALSE(story->event11Judger);
    EXPECT_EQ(story->老哥还款倒计时, 0);
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, 999);
    EXPECT_TRUE(ToastShown("你好像没有那么多钱"));
    // An unknown key is refused with the same false result, but leaves a log line instead of a
    // toast.
    EXPECT_FALSE(story->剧本结果("没有这个结果"));
    EXPECT_TRUE(engine::Log::Contains("未知的对话结果"));
}

TEST_F(StoryDirectorTest, CareerChoiceRatesShowAsWholePercentages) {
    // Neither 15 nor 30 percent is an exact binary fraction, so a conversion that cut off decimals
    // could come out one too low.
    EXPECT_EQ(Story::走向百分比(Story::kUndecidedGrowth), 15);
    EXPECT_EQ(Story::走向百分比(Story::kChosenGrowth), 30);
}

// An unfinished event plays again when the game is continued; a finished one does not.
TEST_F(StoryDirectorTest, UnansweredEventReplaysAfterAReload) {
    for (bool answered : {false, true}) {
        SCOPED_TRACE(answered);
        engine::Runtime::Reset();
        engine::Log::ClearCapture();
        Load(6);
        Frames(1);
        Seconds(2.5);
        EXPECT_EQ(ChatsStarted("老哥对话"), 1);
        // The chat has started in both passes; applying an outcome is what marks the event as
        // done.
        if (answered) story->剧本结果("Event11.不借");
        // The order matters: the slot is written, then the index is set so that DataManager's own
        // save includes it, and the flush comes before the restart.
        save_manager::Instance()->es3存档("data1");
        DataManager::Instance()->gameData.es3存档索引 = 1;
        DataManager::Instance()->自写存档("0");
        engine::Preferences::Flush();

        Restart();
        engine::Log::ClearCapture();
        // Not Load, which would write its own round over the saved one and hide a failed reload.
        LoadMainScene(true);
        EXPECT_EQ(RoundManager::Instance()->Round, 6);
        EXPECT_EQ(Story::Instance()->event11Judger, answered);
        Frames(1);
        Seconds(2.5);
        EXPECT_EQ(ChatsStarted("老哥对话"), answered ? 0 : 1);
    }
}

// The first play: the intro with the music off, then 28 seconds in the new-game snapshot that a
// new game starts from, past the intro.
TEST_F(StoryDirectorTest, IntroWritesTheNewGameSnapshotAfter28Seconds) {
    // Load is avoided here because it marks the intro as already played.
    LoadMainScene(true);
    story = Story::Instance();
    ASSERT_FALSE(story->PlotStartJuder);
    Frames(1);
    EXPECT_TRUE(story->PlotStart->activeSelf());
    // The intro is marked as played in its first frame, but the flags count as initialised only
    // once the snapshot is due. The two marks therefore differ for 28 seconds.
    EXPECT_TRUE(story->PlotStartJuder);
    EXPECT_FALSE(AudioManager::Instance()->背景音乐开关状态);
    const auto data0 = engine::SaveSlot::InPreferences("data0.es3");
    // The checks at 27.5 and 28.5 seconds enclose the 28-second mark from both sides.
    Seconds(27.5);
    EXPECT_FALSE(engine::SaveSerializer::Exists(data0));
    EXPECT_EQ(story->事件判定器是否已初始化, 0);
    Seconds(1);
    EXPECT_TRUE(engine::SaveSerializer::Exists(data0));
    EXPECT_EQ(story->事件判定器是否已初始化, 1);
    EXPECT_FALSE(story->PlotStart->activeSelf());
    EXPECT_TRUE(AudioManager::Instance()->背景音乐开关状态);
    engine::Preferences::Flush();

    // A new game loads the snapshot: no intro, and round 1's event again.
    Restart();
    LoadMainScene(true);
    story = Story::Instance();
    EXPECT_TRUE(story->PlotStartJuder);
    // The snapshot itself has to hold the 1, so the value must be set before the save is written.
    EXPECT_EQ(story->事件判定器是否已初始化, 1);
    Frames(1);
    EXPECT_FALSE(story->PlotStart->activeSelf());
    Seconds(2.5);
    // Load was not called in this test, so Showing needs this pointer set by hand.
    dm = DialogManager::Instance();
    EXPECT_EQ(Showing(), 1001001);
}

TEST_F(StoryDirectorTest, DeveloperSwitchSkipsTheIntroAndRoundOneAndKeepsTheFlags) {
    game::RegisterScenes();
    ASSERT_TRUE(rt().LoadSceneNow("MainScene"));
    // The creation step already ran with the switch off and cleared; set it and create again.
    A1_ScriptManager::Instance()->调试模式 = true;
    story = Story::Instance();
    story->event5Judger = true;
    // With the switch on, Awake leaves the event flags as they are; the second call below, with
    // the switch off, clears the same flag.
    story->Awake();
    EXPECT_TRUE(story->event5Judger);
    Frames(1);
    EXPECT_FALSE(story->PlotStart->activeSelf());
    Seconds(3);
    // Three seconds is longer than the 2.5 after which other tests find round 1's talk open, so a
    // closed window means it was skipped.
    EXPECT_FALSE(DialogManager::Instance()->TalkWindow()->activeSelf());

    A1_ScriptManager::Instance()->调试模式 = false;
    story->Awake();
    EXPECT_FALSE(story->event5Judger);  // a game whose intro never reached its snapshot starts clean
}

TEST_F(StoryDirectorTest, DebtOutcomeBranchesOnCashAndRunsOnce) {
    // Both limits are inclusive: 50000 gives the car and 49999 does not, 25000 gives the money and
    // 24999 gives nothing.
    EXPECT_EQ(Story::任务27分支(50000), "任务27.车");
    EXPECT_EQ(Story::任务27分支(49999), "任务27.两万");
    EXPECT_EQ(Story::任务27分支(25000), "任务27.两万");
    EXPECT_EQ(Story::任务27分支(24999), "任务27.无");

    Load(30);
    Frames(1);
    // Completion of task 27 and the round-30 check both ask before the chat has ended.
    story->任务27事件结果();
    story->任务27事件结果();
    Seconds(2.5);
    EXPECT_EQ(ChatsStarted("债务解决对话"), 1);
    story->剧本结果("任务27.无");
    // The outcome has now been applied, so a further request must start nothing. The log was not
    // cleared, which is why the count stays at 1 rather than going to 0.
    story->任务27事件结果();
    Seconds(2.5);
    EXPECT_EQ(ChatsStarted("债务解决对话"), 1);
}

// Starts each loan test in round 9, which has no event, with 500 cash and the countdown at 1, the
// value at which the repayment is drawn.
class LoanTest : public StoryDirectorTest {
protected:
    void SetUp() override {
        StoryDirectorTest::SetUp();
        Load(9);
        Frames(1);
        Seconds(1);
        ValueManager::Instance()->currentA1Value = 500;
        story->老哥还款倒计时 = 1;
    }
};

TEST_F(LoanTest, RepaymentIsDrawnAtTheRoundCloseWithEightyPercent) {
    struct Case {
        // The number the scripted random source hands out. Up to and including 80 the loan is
        // repaid, from 81 on it is not; 1 and 100 cover the ends of the range.
        int draw;
        int row;
        int cash;
    };
    for (const Case& c : {Case{80, 1018001, 2500}, Case{81, 1019001, 500}, Case{1, 1018001, 2500}, Case{100, 1019001, 500}}) {
        SCOPED_TRACE(c.draw);
        // The cases share one scene, and the one before has changed the cash and settled the loan,
        // so both are put back.
        ValueManager::Instance()->currentA1Value = 500;
        story->老哥还款倒计时 = 1;
        engine::Random::Script({static_cast<double>(c.draw)});
        story->老哥借钱事件结果();
        // The talk is still closed after 1 second and open after 1.2, which pins the delay between
        // the two.
        Seconds(1);
        EXPECT_FALSE(TalkOpen());
        Seconds(0.2);
        EXPECT_EQ(Showing(), c.row);
        ReadToEnd();
        // The loan is settled whether or not the money came back: a draw of 80 ends with 500 +
        // 2000 = 2500, a draw of 81 with the unchanged 500.
        EXPECT_EQ(story->老哥还款倒计时, Story::kLoanSettled);
        EXPECT_EQ(ValueManager::Instance()->currentA1Value, c.cash);
        Ui_Manager::Instance()->Close_WINDOWS_2_Return();
        engine::Random::ClearScript();
    }
    // Any other countdown value draws nothing.
    for (int countdown : {0, 2, 5, Story::kLoanSettled}) {
        // The settled value is among these, so a finished loan cannot be drawn again.
        story->老哥还款倒计时 = countdown;
        story->老哥借钱事件结果();
        Seconds(2);
        EXPECT_FALSE(TalkOpen());
        EXPECT_EQ(story->老哥还款倒计时, countdown);
    }
}

TEST_F(LoanTest, RepaymentWaitsWhileTheTalkWindowIsBusy) {
    engine::Random::Script({10});
    // Asked for before the other talk opens, so the repayment is already waiting when its delay
    // runs out and finds the window in use.
    story->老哥借钱事件结果();
    dm->dialogIndex = 1224001;  // a round-start talk is still being read
    dm->Showdialogrow_R("");
    Seconds(3);
    EXPECT_EQ(Showing(), 1224001);
    // The countdown stays at 1 while the repayment waits, so it cannot by itself stop the second
    // request below from drawing again.
    EXPECT_EQ(story->老哥还款倒计时, 1);
    story->老哥借钱事件结果();  // the next round close asks again while it waits
    ReadToEnd();
    Seconds(1);
    EXPECT_EQ(Showing(), 1018001);
    ReadToEnd();
    EXPECT_EQ(story->老哥还款倒计时, Story::kLoanSettled);
    // A second payment would have made this 4500.
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, 2500);  // paid once
    engine::Random::ClearScript();
}

TEST_F(StoryDirectorTest, HetongxueGoodNewsNeedsItsGates) {
    struct Case {
        // The news needs a favour of at least 65, h8 of at least 1 and h10 at 0. An h8 that is
        // already 2 still starts it, as the case with 80 shows.
        int favour, h8, h10;
        bool starts;
        bool phoneFriend = true;  // as any favourability above 0 has made him
    };
    // Without him on the phone the news waits: nothing is marked as told, the hint task stays.
    const Case cases[] = {{65, 1, 0, true},  {64, 1, 0, false}, {65, 0, 0, false},
                          {80, 2, 0, true},  {65, 1, 1, false}, {65, 1, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.favour << " " << c.h8 << " " << c.h10 << " " << c.phoneFriend);
        engine::Runtime::Reset();
        engine::Log::ClearCapture();
        Load(9);
        Frames(1);
        if (c.phoneFriend) {
            PhoneManager* phone = PhoneManager::Instance();
            phone->ChatFriend_Hetongxue = phone->AddNewFriend("何同学", "何同学好友列表消息绿点",
                                                              phone->ChatFriendHeadImage_Hetongxue,
                                                              phone->ChatMessagePanel_Hetongxue);
        }
        // The hint task is created first, so that its absence afterwards can only mean the news
        // completed it.
        TaskManager::Instance()->创建任务("996008");
        ValueManager::Instance()->HetongxueFavorability = c.favour;
        story->Event_Hetongxue_8_Judger = c.h8;
        story->Event_Hetongxue_10_Judger = c.h10;
        story->回合开始时判断何同学事件8是否执行();
        Seconds(1.5);
        // Nothing may start within 1.5 seconds; the start is expected by 2.5.
        EXPECT_EQ(ChatsStarted("何同学喜讯对话"), 0);
        Seconds(1);
        EXPECT_EQ(ChatsStarted("何同学喜讯对话"), c.starts ? 1 : 0);
        EXPECT_EQ(story->Event_Hetongxue_8_Judger, c.starts ? 2 : c.h8);
        EXPECT_EQ(HasTask("996008"), !c.starts);  // its one step completes it
    }
}

TEST_F(StoryDirectorTest, OneShotUnlocks) {
    Load(9);
    Frames(1);
    MapsSwitchManager* maps = MapsSwitchManager::Instance();

    // The big farmland: at the end of the lease's chain.
    maps->Btn_BigFarmland->SetActive(false);
    story->Event8();
    // Event8 alone does not mark itself as done; the flag and the unlock come with reading row 29.
    EXPECT_FALSE(story->event8Judger);
    dm->dialogIndex = 29;
    dm->Showdialogrow_R("");
    // Stops as soon as row 29 is no longer on show. ReadToEnd would also read away the follow-up
    // talk 100007, which is checked below.
    for (int i = 0; i < 10 && Showing() == 29; ++i) {
        Seconds(5);
        dm->Next->Press();
    }
    EXPECT_TRUE(story->event8Judger);
    EXPECT_TRUE(maps->大农田是否解锁);
    EXPECT_TRUE(maps->Btn_BigFarmland->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(HasTask("5"));
    EXPECT_EQ(Showing(), 100007);
    ReadToEnd();

    maps->Btn_NetBar->SetActive(false);
    story->Event4();
    // Unlike Event8, this event sets its flag, shows its button and opens its talk within the
    // call.
    EXPECT_TRUE(story->event4Judger);
    EXPECT_TRUE(maps->Btn_NetBar->activeSelf());
    EXPECT_EQ(Showing(), 1005001);
    ReadToEnd();

    maps->Btn_BuildingSite->SetActive(false);
    story->Event7();
    EXPECT_TRUE(story->event7Judger);
    EXPECT_TRUE(maps->Btn_BuildingSite->activeSelf());
    EXPECT_EQ(Showing(), 85);
    ReadToEnd();

    story->Event15();
    story->Event16();
    EXPECT_TRUE(story->event15Judger && story->event16Judger);

    // The net bar's first arrival only.
    for (int times : {2, 1}) {
        // The later visit goes first, while the window is still closed. In the other order the
        // talk from the first arrival would still be open and the check for 0 would fail.
        maps->GoToNetbarTimes = times;
        story->Event_FirstTimesArriveNetBar();
        EXPECT_EQ(Showing(), times == 1 ? 1006001 : 0);
    }
    ReadToEnd();
}

// The net bar and the building site are on the map from the start, so after any reload 何同学's
// net-bar events stay reachable without the one-shot unlocks.
TEST_F(StoryDirectorTest, NetBarAndBuildingSiteAreOnTheMapAfterAReload) {
    Load(9);
    Frames(1);
    save_manager::Instance()->es3存档("data1");
    DataManager::Instance()->gameData.es3存档索引 = 1;
    DataManager::Instance()->自写存档("0");
    engine::Preferences::Flush();
    Restart();
    LoadMainScene(true);
    Frames(2);
    // Fetched after the restart, and neither Event4 nor Event7 was called in this test, so the
    // active buttons do not depend on those unlocks.
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    EXPECT_TRUE(maps->Btn_NetBar->activeSelf());
    EXPECT_TRUE(maps->Btn_BuildingSite->activeSelf());
}

}  // namespace
