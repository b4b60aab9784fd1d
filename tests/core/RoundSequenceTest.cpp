/*
 * Checks the order and timing of the steps that follow a press of the next-round button. SetUp
 * builds a small scene and then hangs a hook on RoundManager, which reports each step by name; the
 * hook stores the name with the game time in calls. Tests stage a date or some manager fields,
 * play the round in frames of 0.01 s, and compare calls with the expected lists or read the fields
 * and labels. The hook is static and captures the fixture, so TearDown has to clear it.
 */
#include "RoundLabels.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/GameFixture.h"
#include "engine/Engine.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/DataManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/PlayerControl.h"
#include "game/core/RoundManager.h"
#include "game/core/save_manager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/story/Outcome_Manager.h"

using engine::GameObject;
using engine::Runtime;

namespace {

// One reported step; at is the engine clock in seconds, not the time since the round began.
struct Call {
    std::string name;
    double at;
};

// A small main scene: the deferred-step manager, the clock with its labels, the world store with
// the player and the next-round overlay. Every step of the sequence is recorded with its game time.
class RoundSequenceTest : public GameFixture {
protected:
    // These pointers are filled while scene "T" is being built and belong to that scene, so each
    // SetUp replaces them.
    RoundManager* rm = nullptr;
    A2_SceneObjectManager* store = nullptr;
    GameObject* player = nullptr;
    GameObject* overlay = nullptr;
    engine::Text *roundText = nullptr, *yearText = nullptr, *monDayText = nullptr, *animDate = nullptr,
                 *animDays = nullptr;
    std::vector<Call> calls;
    // Run when the named step is reached (before it runs), to stage something mid-sequence.
    std::string triggerAt;
    std::function<void()> trigger;

    void SetUp() override {
        GameFixture::SetUp();
        calls.clear();
        // Clearing trigger is enough to disarm it: the hook looks at triggerAt only while trigger
        // is set. This matters because one test runs SetUp several times on the same object.
        trigger = nullptr;
        Runtime::Get().RegisterScene("T", [this](engine::Scene&) {
            GameObject::Create("DelayedExecutionManager")->AddComponent<DelayedExecutionManager>();
            RoundLabels labels;
            labels.Build();
            rm = labels.rm;
            roundText = labels.roundText;
            yearText = labels.yearText;
            monDayText = labels.monDayText;
            animDate = labels.animDate;
            animDays = labels.animDays;
            store = GameObject::Create("A2_SceneObjectManager")->AddComponent<A2_SceneObjectManager>();
            player = GameObject::Create("Player");
            // The player starts away from home and mirrored, so that the later checks on x and on
            // the sign of the scale can only pass if the round start moved and turned it.
            player->transform().localPosition = {4, -2, 0};
            player->transform().localScale = {-3, 3, 1};
            store->Player = player;
            overlay = GameObject::Create("NextRoundAnimation");
            // Hidden at first, so that finding it active later shows NextRound switched it on.
            overlay->SetActive(false);
            store->NextRoundAnimation = overlay;
            // The autosave the round close writes and then points the next start at.
            GameObject::Create("save_manager")->AddComponent<save_manager>();
        });
        ASSERT_TRUE(Runtime::Get().LoadSceneNow("T"));
        // One frame passes before the hook is installed, so calls holds nothing from start-up and
        // begins with the round itself.
        Runtime::Get().Step(0.01f);
        RoundManager::traceHook = [this](std::string_view step) {
            // The trigger fires before the step is recorded and before it runs, so the step sees
            // the staged state and its name still appears in calls.
            if (trigger && step == triggerAt) trigger();
            calls.push_back({std::string(step), engine::Time::time()});
        };
    }
    void TearDown() override {
        // The hook holds this fixture's address. It goes first, so that no step reported during or
        // after the base teardown writes into calls.
        RoundManager::traceHook = nullptr;
        GameFixture::TearDown();
    }

    // Round and day are set independently, so callers keep them in line: months have 28 days and
    // rounds take 3, so day = 1 + 3 * ((round - 1) % 10). Round 29 gives 1 + 3 * 8 = 25.
    void SetDate(int round, int day, int mon, int year) {
        rm->Round = round;
        rm->Day = day;
        rm->Mon = mon;
        rm->Year = year;
    }
    // Presses the round statistics' next button and lets the whole sequence play out.
    double PlayRound(double seconds = 2.0) {
        // Taken before the press and returned, so callers can turn recorded times into offsets.
        // The default of 2 s covers the close, whose last step comes at about 1.3 s; the task
        // outcome at about 6.1 s needs a longer run.
        const double start = engine::Time::time();
        rm->NextRound();
        Runtime::Get().RunFor(seconds, 0.01f);
        return start;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.name);
        return out;
    }
    bool Called(const std::string& name) const {
        return std::any_of(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; });
    }
    // Returns the first occurrence. A step that never ran adds a failure and gives -1, so the test
    // goes on and reports its other timings too.
    double TimeOf(const std::string& name) const {
        for (const Call& c : calls)
            if (c.name == name) return c.at;
        ADD_FAILURE() << name << " never ran";
        return -1;
    }
};

// Steps of the round start, which run before the calendar moves. Their positions matter beyond
// this list, since the studio test inserts its extra steps at index 7.
const std::vector<std::string> kRoundStart = {
    "RoundManager.RoundStartStep",
    "WIN6_And_Relation_Manager.ResetNpcTimes",
    "EventAndStoryManager.RandomDialogOnRoundStart",
    "ComputerPanelManager.RandomCreateOrder",
    "ComputerPanelManager.UpdateOrderTime",
    "UiWorkingRoomManager.RandomCreateTalentinfo",
    "UiWorkingRoomManager.WorkstationEveryDayeUpdate",
    "PhoneManager.随机刷新商品_纵向",
    "CommodityManager.判断临时商人商品是否显示的函数",
    "BackPackManager.刷新废品的函数",
    "ComputerPanelManager.判断是否旷工的函数",
};

// Present only when the day passes 28, between the calendar step and the date texts. The
// bankruptcy case sets its ending at the settlement in this list.
const std::vector<std::string> kMonthEnd = {
    "RoundManager.MonthEnd",
    "ComputerPanelManager.公务员发薪函数",
    "ValueManager.SettlementNextMonthFixedCharges",
    "UiWorkingRoomManager.AllStaffFirstSalaryToSecond",
    "ValueManager.UpdateNextMonthFixedCharges",
    "ComputerPanelManager.公务员每月上班打卡次数重置",
};

// Runs in ordinary rounds and at month ends alike. ResetValue(A2) comes last, so its presence is
// used as the sign that the calendar step ran to its end.
const std::vector<std::string> kAfterDate = {
    "RoundManager.UpdateDateText",
    "PhoneManager.拼多多已购买物品到货",
    "UiWorkingRoomManager.设计师高效插件生效更新员工工作能力和订单目标进度降低",
    "ComputerPanelManager.更新设计插件生效期间的参数",
    "EventAndStoryManager.回合开始时判断何同学事件8是否执行",
    "RoundManager.回合数相关变量集中更新",
    "CommodityManager.彩票开奖",
    "ComputerPanelManager.申请升职结果",
    "ComputerPanelManager.考公万事屋界面每日更新内容",
    "A2_SceneObjectManager.重置npc位置key避免存档初始化出问题的函数",
    "A2_SceneObjectManager.BoolNPCActiveOrChangePositionVoid",
    "CommodityManager.更新商品价格",
    "WIN6_And_Relation_Manager.NPC好感度特殊效果",
    "WIN6_And_Relation_Manager.RandomNpcBoolBusyVoid",
    "EventAndStoryManager.PutOnRandomEvent",
    "EventAndStoryManager.ChangeWeather",
    "RoundManager.租期每日更新",
    "TaskManager.检测所有任务是否超时与时间文本更新",
    "TaskManager.生成想法",
    "RoundManager.AllCropSelfGrowth",
    "PlantingManager.CropSelfGrowth",
    "ValueManager.判断并生效得病和心情不好的状态",
    "ValueManager.ResetValue(A2)",
};

// The slot data1 is written before record "0", so the record is pointed at the autosave only once
// there is one to load.
const std::vector<std::string> kClose = {
    "RoundManager.DateDisplay",
    "RoundManager.RoundClose",
    "AudioManager.播放按钮音效(打哈欠)",
    "save_manager.es3存档(data1)",
    "DataManager.自写存档(0)",
    "EventAndStoryManager.老哥借钱事件结果",
    "WIN6_And_Relation_Manager.微信好友随机主动发微信消息给你",
    "EventAndStoryManager.判断事件是否执行",
};

// Joins the groups in the order given; a single step is passed as a group of one.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(RoundSequenceTest, OrdinaryRoundCallsEverySubsystemInOrder) {
    PlayRound();
    EXPECT_EQ(
        Names(),
        Concat({{"RoundManager.NextRound"}, kRoundStart, {"RoundManager.CalendarStep"}, kAfterDate, kClose}));
}

TEST_F(RoundSequenceTest, MonthEndSettlesBetweenDayChangeAndDateTexts) {
    // Day 28 plus 3 leaves the 28-day month, so the date becomes day 1 of month 9. One full month
    // has then passed, which the day label counts as 1 month and 1 day.
    SetDate(10, 28, 8, 2024);
    PlayRound();
    EXPECT_EQ(Names(), Concat({{"RoundManager.NextRound"},
                               kRoundStart,
                               {"RoundManager.CalendarStep"},
                               kMonthEnd,
                               kAfterDate,
                               kClose}));
    EXPECT_EQ(rm->Round, 11);
    EXPECT_EQ(rm->Day, 1);
    EXPECT_EQ(rm->Mon, 9);
    EXPECT_EQ(roundText->text, "回合11");
    EXPECT_EQ(monDayText->text, "9月1日");
    EXPECT_EQ(animDays->text, "回县城生活的第1个月1天");
    EXPECT_EQ(animDate->text, "9月1日");
}

TEST_F(RoundSequenceTest, DecemberRollsOverIntoJanuaryAndClearsYearlyAbsences) {
    SetDate(50, 28, 12, 2024);
    // A count other than 0, so that the reset at the year's end shows. The ordinary-round test
    // stages the same 4 and expects it to stay.
    ComputerPanelManager::Instance()->今年累积旷工次数 = 4;
    PlayRound();
    EXPECT_EQ(rm->Day, 1);
    EXPECT_EQ(rm->Mon, 1);
    EXPECT_EQ(rm->Year, 2025);
    EXPECT_EQ(yearText->text, "2025年");
    EXPECT_EQ(monDayText->text, "1月1日");
    EXPECT_EQ(ComputerPanelManager::Instance()->今年累积旷工次数, 0);
    EXPECT_TRUE(Called("RoundManager.YearEnd"));
}

TEST_F(RoundSequenceTest, OrdinaryRoundAdvancesThreeDaysWithoutMonthEnd) {
    // 25 + 3 = 28 is still inside the month, so no month end may run; the next step would be the
    // one to cross over.
    SetDate(9, 25, 8, 2024);
    ComputerPanelManager::Instance()->今年累积旷工次数 = 4;
    PlayRound();
    EXPECT_EQ(rm->Day, 28);
    EXPECT_EQ(rm->Mon, 8);
    EXPECT_FALSE(Called("RoundManager.MonthEnd"));
    EXPECT_EQ(ComputerPanelManager::Instance()->今年累积旷工次数, 4);
    EXPECT_EQ(animDays->text, "回县城生活的第28天");
}

TEST_F(RoundSequenceTest, FirstNextRoundLabelHasNoSpace) {
    // The starting label has a space before the number, while the one written by a round has none.
    // The date goes from day 1 to day 4.
    EXPECT_EQ(roundText->text, "回合 1");
    PlayRound();
    EXPECT_EQ(roundText->text, "回合2");
    EXPECT_EQ(monDayText->text, "8月4日");
}

TEST_F(RoundSequenceTest, NextRoundShowsOverlayStopsPlayerAndSendsItHome) {
    PlayerControl::Instance()->isMoving = true;
    rm->NextRound();
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_FALSE(PlayerControl::Instance()->isMoving);
    // The overlay and the stop come at once, but the move home waits for the round-start step at
    // 0.5 s, so the test runs just past it.
    Runtime::Get().RunFor(0.6, 0.01f);
    EXPECT_FLOAT_EQ(player->transform().position().x, -7.33f);
    // Only x is sent home; y keeps the -2 it was given.
    EXPECT_FLOAT_EQ(player->transform().position().y, -2);
    EXPECT_FLOAT_EQ(player->transform().localScale.x, 3);
    EXPECT_FLOAT_EQ(player->transform().localScale.y, 3);
}

TEST_F(RoundSequenceTest, StudioAndClockInStepsJoinTheRoundStartWhenTheyApply) {
    UiWorkingRoomManager::Instance()->BoolRentUIWorkingRoom = 1;
    ComputerPanelManager* computer = ComputerPanelManager::Instance();
    computer->判断你是否已入职的变量 = 1;
    // With 3 of 8 clock-ins done the month's duty is still open, which brings the reminder task at
    // the end of the round start.
    computer->本月已上班打卡次数 = 3;
    computer->本月需上班打卡次数 = 8;
    PlayRound();
    std::vector<std::string> start = kRoundStart;
    // Index 7 lies right after WorkstationEveryDayeUpdate and before the PhoneManager step, so the
    // two studio steps go between them.
    start.insert(start.begin() + 7,
                 {"UiWorkingRoomManager.更新工作室每日看板的函数", "Ui_Manager.Show_WINDOWS_21"});
    start.push_back("TaskManager.创建任务(39)");
    const auto names = Names();
    // The list now has 11 + 2 + 1 = 14 steps and the comparison skips NextRound at index 0, so at
    // least 15 names are needed before the ranges can be built.
    ASSERT_GE(names.size(), start.size() + 1);
    EXPECT_EQ(
        std::vector<std::string>(names.begin() + 1, names.begin() + 1 + static_cast<long>(start.size())),
        start);
}

TEST_F(RoundSequenceTest, RoundCloseTimings) {
    SetDate(29, 25, 10, 2024);
    const double t0 = PlayRound(7.0);
    // One frame of 0.01 s plus a little for rounding. The later steps are allowed two or three
    // frames, since each further delay can end up to a frame late.
    constexpr double frame = 0.011;
    EXPECT_NEAR(TimeOf("RoundManager.RoundStartStep") - t0, 0.5, frame);
    EXPECT_NEAR(TimeOf("RoundManager.CalendarStep") - t0, 0.5, frame);
    EXPECT_NEAR(TimeOf("RoundManager.DateDisplay") - t0, 0.9, 2 * frame);
    EXPECT_NEAR(TimeOf("RoundManager.RoundClose") - t0, 1.1, 2 * frame);
    EXPECT_NEAR(TimeOf("EventAndStoryManager.判断事件是否执行") - t0, 1.3, 3 * frame);
    EXPECT_NEAR(TimeOf("EventAndStoryManager.任务27事件结果") - t0, 6.1, 3 * frame);
    EXPECT_EQ(rm->Round, 30);
}

TEST_F(RoundSequenceTest, TaskOutcomeOnlyAtRoundThirty) {
    // The outcome belongs to the round just reached: starting at 29 arrives at 30 and brings it,
    // starting at 30 arrives at 31 and does not.
    SetDate(30, 28, 10, 2024);
    PlayRound(7.0);
    EXPECT_EQ(rm->Round, 31);
    EXPECT_FALSE(Called("EventAndStoryManager.任务27事件结果"));
}

TEST_F(RoundSequenceTest, RoundCloseMarksTheAutosaveAsTheGameToContinue) {
    // Set to 0 first, so the 1 found afterwards must come from this round's close.
    DataManager::Instance()->gameData.es3存档索引 = 0;
    PlayRound();
    EXPECT_EQ(DataManager::Instance()->gameData.es3存档索引, 1);
    EXPECT_TRUE(engine::Log::Contains("自写存档已保存,es3读档索引改为1"));
}

// An ending that begins anywhere in the sequence (bankruptcy at the month end, a health ending
// from the illness rule, a story ending from the round's event) keeps the round close, the story
// step and the task outcome off the ended game.
TEST_F(RoundSequenceTest, EndingDuringTheSequenceStopsTheRoundClose) {
    // startsAt names the step at which the ending begins; closeRuns says whether the close had
    // already happened by then.
    struct Case {
        const char* what;
        int round, day;
        const char* startsAt;
        bool closeRuns;
    };
    const Case cases[] = {
        {"bankruptcy at the month end", 10, 28, "ValueManager.SettlementNextMonthFixedCharges", false},
        {"health ending at round thirty", 29, 25, "ValueManager.判断并生效得病和心情不好的状态", false},
        {"story ending after the round close", 29, 25, "EventAndStoryManager.判断事件是否执行", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once and will call TearDown after the last case,
        // so this order keeps the pairs balanced.
        TearDown();  // a fresh scene per case
        SetUp();
        // The two cases at round 29 arrive at round 30, where the task outcome would be due, so
        // its absence is the ending's doing.
        SetDate(c.round, c.day, 8, 2024);
        DataManager::Instance()->gameData.es3存档索引 = 0;
        triggerAt = c.startsAt;
        trigger = [] { Outcome_Manager::Instance()->是否已开始结局 = true; };
        PlayRound(7.0);
        EXPECT_EQ(Called("save_manager.es3存档(data1)"), c.closeRuns);
        // In the third case the ending begins at the last step of the close, after the saves, so
        // the index has already become 1.
        EXPECT_EQ(DataManager::Instance()->gameData.es3存档索引, c.closeRuns ? 1 : 0);
        EXPECT_EQ(Called("EventAndStoryManager.老哥借钱事件结果"), c.closeRuns);
        EXPECT_FALSE(Called("EventAndStoryManager.任务27事件结果"));
        // The calendar step itself still runs to its end.
        EXPECT_TRUE(Called("ValueManager.ResetValue(A2)"));
    }
}

}  // namespace
