/*
 * Checks the piece-rate wage formula on its own, then drives four part-time employers the way a
 * player does: touch the person, read any talk, press an option, and look at cash, stamina, the
 * day's earnings, tasks and toasts. The tests share the fixture's values, store and story objects,
 * which hold the state the employers read, so a test sets them before the step that reads them.
 * Random outcomes are scripted just ahead of the touch or press that draws them. The loops that
 * press options close the value window before the next case.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ParamNames.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/RoundManager.h"
#include "game/town/JobPay.h"
#include "game/town/NPC_GovernmentPartTime.h"
#include "game/town/NPC_InternetCafeManager.h"
#include "game/town/NPC_MovingBricks.h"
#include "game/town/NPC_StorePartTime.h"
#include "town/TownPeopleFixture.h"

namespace {

// --- The piece rate ------------------------------------------------------------------------------

struct WageCase {
    // The worked values fit base * multiplier + x / 20, rounded with halves going to the even
    // number: x = 10 with base 65 is 65.5 and pays 66, while x = 10 with base 50 is 50.5 and pays
    // 50.
    int x, base, wage;
};
// Runs one body for each WageCase, so a wrong entry fails alone and does not stop the others.
class PieceRateWageTest : public ::testing::TestWithParam<WageCase> {};

TEST_P(PieceRateWageTest, PaysTheWorkedValue) {
    const WageCase c = GetParam();
    // Both inputs go into the message, because the two compared wages do not tell which entry
    // failed.
    EXPECT_EQ(job::PieceRateWage(c.x, c.base), c.wage) << "X=" << c.x << " B=" << c.base;
}

// 702 and 703 stand on either side of the first multiplier step: with base 65 the wage goes from
// 65 + 35 = 100 to 130 + 35 = 165. At 5000 five steps have been passed, which gives 6 * 65 + 250 =
// 640.
INSTANTIATE_TEST_SUITE_P(WorkedValues, PieceRateWageTest,
                         ::testing::Values(WageCase{0, 65, 65}, WageCase{0, 120, 120}, WageCase{10, 65, 66},
                                           WageCase{10, 50, 50}, WageCase{30, 50, 52}, WageCase{702, 65, 100},
                                           WageCase{703, 65, 165}, WageCase{1000, 50, 150},
                                           WageCase{5000, 65, 640}, WageCase{703, 80, 195},
                                           WageCase{703, 50, 135}, WageCase{10, 60, 60}),
                         testnames::Indexed{});

// The attributes have no floor; far enough below 0 the formula turns negative, the wage stays 0.
INSTANTIATE_TEST_SUITE_P(AttributesBelowZero, PieceRateWageTest,
                         ::testing::Values(WageCase{-1, 65, 65}, WageCase{-20, 50, 49}, WageCase{-635, 65, 33},
                                           WageCase{-636, 65, 0}, WageCase{-636, 120, 0}, WageCase{-700, 80, 0},
                                           WageCase{-5000, 65, 0}, WageCase{-100000, 50, 0},
                                           WageCase{std::numeric_limits<int>::min(), 80, 0}),
                         testnames::Indexed{});

// The multiplier 1 + k, read back from a wage with a large base.
int Multiplier(int x) {
    // With so large a base the multiplier stands clear of the x / 20 part. For x = 703 the wage is
    // 200035; taking off 35 and adding 50000 gives 250000, and the integer division yields 2. The
    // added half base rounds to the nearest multiple, which absorbs the rounding of the wage and
    // the truncation of x / 20.
    const int wage = job::PieceRateWage(x, 100000);
    return (wage - x / 20 + 50000) / 100000;
}

TEST(PieceRateWageSteps, TheMultiplierRisesByOneAtEachThreshold) {
    // Each entry is the first x with the higher multiplier. The list must stay in rising order,
    // because the expected value climbs by one per entry, from 1 to 10.
    const int thresholds[] = {703, 1488, 2378, 3406, 4621, 6109, 8027, 10730, 15351};
    EXPECT_EQ(Multiplier(0), 1);
    int expected = 1;
    for (int t : thresholds) {
        SCOPED_TRACE(t);
        // Testing t - 1 as well as t pins the step to the exact integer: 702 still gives 1 and 703
        // gives 2.
        EXPECT_EQ(Multiplier(t - 1), expected);
        EXPECT_EQ(Multiplier(t), expected + 1);
        ++expected;
    }
    // The multiplier reached after the nine listed steps holds for a long stretch; the next step
    // comes only at 249533.
    EXPECT_EQ(Multiplier(249532), 10);
    EXPECT_EQ(Multiplier(249533), 11);
}

// --- The employers -------------------------------------------------------------------------------

class JobsTest : public TownPeopleFixture {
protected:
    // The base SetUp runs first, because Person looks people up in what the fixture has prepared.
    // A missing person is a fatal failure, after which gtest skips the test body, so the tests can
    // use the pointers without checks. Tests about limits replace the cash and stamina given here.
    void SetUp() override {
        TownPeopleFixture::SetUp();
        netBar = Person<NPC_InternetCafeManager>("NPC_InternetCafeManager");
        shop = Person<NPC_StorePartTime>("NPC_StorePartTime");
        foreman = Person<NPC_MovingBricks>("NPC_MovingBricks");
        desk = Person<NPC_GovernmentPartTime>("NPC_GovernmentPartTime");
        ASSERT_TRUE(netBar && shop && foreman && desk);
        values->currentA1Value = 1000;
        values->currentA2Value = 100;
    }
    // The net-bar manager's options, his introduction already behind.
    void NetBarOptions() {
        // With the flag at 0 the touch would bring only the introduction and no options at the end
        // of the talk.
        store->网管首次对话 = 1;
        netBar->OnTouch();
        ReadChain();
        // A fatal assertion in a helper leaves only the helper, not the calling test.
        ASSERT_EQ(ShownOptions(), 3);
    }
    // Opens the foreman's options without a greeting. The scripted 1 selects the branch that shows
    // them at once, so there is no talk to read here; a 2 would put a greeting in front.
    void BrickOptions() {
        store->包工头首次对话 = 1;
        engine::Random::Script({1});
        foreman->OnTouch();
        ASSERT_EQ(ShownOptions(), 2);
    }

    // Borrowed pointers: SetUp looks them up and nothing in this fixture deletes them.
    NPC_InternetCafeManager* netBar = nullptr;
    NPC_StorePartTime* shop = nullptr;
    NPC_MovingBricks* foreman = nullptr;
    NPC_GovernmentPartTime* desk = nullptr;
};

// Reaching the jobs takes two touches. The first sets the introduction flag and the story event at
// once, and its talk ends without options; the second opens a talk that leads to them.
TEST_F(JobsTest, NetBarFirstTouchIsOnlyTheIntroduction) {
    netBar->OnTouch();
    EXPECT_TRUE(TalkOpen());
    EXPECT_EQ(store->网管首次对话, 1);
    EXPECT_TRUE(story->event_FirstTimesArriveNetBar);
    ReadChain();
    EXPECT_FALSE(OptionsOpen());

    netBar->OnTouch();
    EXPECT_TRUE(TalkOpen());
    EXPECT_FALSE(OptionsOpen());
    ReadChain();
    ASSERT_EQ(ShownOptions(), 3);
    EXPECT_EQ(Title(1), "兼职网管");
    EXPECT_EQ(Title(2), "兼职陪玩");
    EXPECT_EQ(Title(3), "上网\n（ 0 / 1次 ）");
    // 66 agrees with the wage table's entry for x = 10 and base 65.
    EXPECT_NE(Gain(2).find("现金+66(能者多拿)"), std::string::npos) << Gain(2);
}

// Each option with its conditions at the edge: what the press changes, or the one toast it shows.
struct OptionCase {
    const char* name;
    int option;
    int cash, stamina, onlineToday;
    const char* toast;  // nullptr: the option goes through
    // Changes from the start of the case. They differ for going online, which costs 50 cash but
    // leaves the job earnings alone.
    int cashChange, earningsChange;
};

TEST_F(JobsTest, NetBarOptionsAtTheirEdges) {
    // The case with 49 cash and a visit already made breaks two rules at once and expects the
    // money toast, which fixes the order of those two checks.
    const OptionCase cases[] = {
        {"网管 体力30", 1, 1000, 30, 0, nullptr, 130, 130},
        {"网管 体力29", 1, 1000, 29, 0, "太累了,下次吧", 0, 0},
        {"陪玩 体力30", 2, 1000, 30, 0, nullptr, 66, 66},
        {"陪玩 体力29", 2, 1000, 29, 0, "太累了,下次吧", 0, 0},
        {"上网 现金50", 3, 50, 100, 0, nullptr, -50, 0},
        {"上网 现金49 已上过", 3, 49, 100, 1, "没钱咯", 0, 0},
        {"上网 已上过", 3, 1000, 100, 1, "今天玩得够多了,下次再玩吧", 0, 0},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        values->currentA1Value = c.cash;
        values->currentA2Value = c.stamina;
        values->currentC3Value = 10;
        store->网管每日交互次数 = c.onlineToday;
        store->一天内只靠打工赚到的钱 = 0;
        NetBarOptions();
        Press(c.option);
        if (c.toast) {
            EXPECT_TRUE(ToastShown(c.toast));
        }
        EXPECT_EQ(values->currentA1Value, c.cash + c.cashChange);
        EXPECT_EQ(store->一天内只靠打工赚到的钱, c.earningsChange);
        // Only a successful visit moves the counter from 0 to 1. A refusal or a shift leaves it as
        // the case set it.
        const bool wentOnline = c.option == 3 && !c.toast;
        EXPECT_EQ(store->网管每日交互次数, wentOnline ? 1 : c.onlineToday);
        CloseValueWindow();
        Seconds(7);  // the toast fades
    }
}

// Brain power far below 0: the piece-rate shift offers and pays nothing, and takes nothing.
TEST_F(JobsTest, APieceRateShiftWithTheAttributeFarBelowZeroPaysNothing) {
    // -1000 lies beyond -636, where the wage table drops to 0; at -635 base 65 still pays 33. The
    // option stays open to a press, but a negative wage must not reduce cash or earnings.
    values->currentC3Value = -1000;
    NetBarOptions();
    EXPECT_NE(Gain(2).find("现金+0(能者多拿)"), std::string::npos) << Gain(2);
    const int cash = values->currentA1Value;
    store->一天内只靠打工赚到的钱 = 0;
    Press(2);
    EXPECT_EQ(values->currentA1Value, cash);
    EXPECT_EQ(store->一天内只靠打工赚到的钱, 0);
}

// Follows the once-a-round limit across a round change. The task reads 0 before the press and -1
// once it is done, so one visit completes it. The round update then sets the visit counter back to
// 0, and the reopened window shows that.
TEST_F(JobsTest, AnHourOnlineIsAllowedAgainInTheNextRound) {
    TakeTask("999004");
    ASSERT_EQ(TaskProgress("999004"), 0);
    NetBarOptions();
    Press(3);
    EXPECT_EQ(TaskProgress("999004"), -1);  // done with its one hour
    EXPECT_EQ(store->网管每日交互次数, 1);
    EXPECT_TRUE(values->时间过度动画->activeSelf());
    CloseValueWindow();
    RoundManager::Instance()->回合数相关变量集中更新();
    EXPECT_EQ(store->网管每日交互次数, 0);
    NetBarOptions();
    EXPECT_EQ(Title(3), "上网\n（ 0 / 1次 ）");
}

TEST_F(JobsTest, StoreCountsErrandSeventeenOnATouchAlone) {
    TakeTask("17");
    ASSERT_EQ(TaskProgress("17"), 0);
    shop->OnTouch();
    EXPECT_EQ(TaskProgress("17"), -1);  // handed in: the errand is done without taking a job
    ASSERT_EQ(ShownOptions(), 2);
    EXPECT_EQ(Title(1), "兼职-收银员");
    EXPECT_EQ(Title(2), "兼职-促销员");

    // A refused job does not count for task "999013"; a job taken does.
    TakeTask("999013");
    // The options were opened while stamina was still 100. A refusal after lowering it shows that
    // stamina is read at the press, not at the touch.
    values->currentA2Value = 19;
    Press(1);
    EXPECT_TRUE(ToastShown("太累了,改天吧"));
    EXPECT_EQ(TaskProgress("999013"), 0);
    values->currentA2Value = 20;
    shop->OnTouch();
    Press(2);
    EXPECT_EQ(TaskProgress("999013"), -1);
}

// The promoter is paid by the piece on charm with base 50: charm 10 gives 50.5 and pays 50, charm
// 30 gives 51.5 and pays 52, both halves going to the even number. Either job takes 20 stamina,
// and 19 is refused.
TEST_F(JobsTest, StoreJobsAtTheirEdges) {
    struct Case {
        int charm, stamina, option;
        const char* toast;
        int pay;
    };
    const Case cases[] = {
        {10, 20, 1, nullptr, 110}, {10, 19, 1, "太累了,改天吧", 0},
        {10, 20, 2, nullptr, 50},  {30, 20, 2, nullptr, 52},
        {30, 19, 2, "太累了,改天吧", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.charm) + "/" + std::to_string(c.stamina));
        values->currentC4Value = c.charm;
        values->currentA2Value = c.stamina;
        store->一天内只靠打工赚到的钱 = 0;
        // Cash carries over from case to case, so each one measures from its own start; the
        // earnings are set back to 0 instead.
        const int cash = values->currentA1Value;
        shop->OnTouch();
        Press(c.option);
        if (c.toast) {
            EXPECT_TRUE(ToastShown(c.toast));
        }
        EXPECT_EQ(values->currentA1Value, cash + c.pay);
        EXPECT_EQ(store->一天内只靠打工赚到的钱, c.pay);
        EXPECT_EQ(values->currentA2Value, c.toast ? c.stamina : c.stamina - 20);
        CloseValueWindow();
        Seconds(7);
    }
}

// Moves the day's total from below 5000 to exactly 5000 and beyond. A payment that leaves it at
// 5000 or more advances achievement 7 by one, even when the line was crossed before: 4990 gives
// nothing, 5000 one step, 5110 another. The round update empties the total, and 110 is again too
// little.
TEST_F(JobsTest, EarningsAboveFourThousandNineHundredNinetyNineAdvanceAchievementSevenEachTime) {
    const int start = AchievementProgress(7);
    ASSERT_GE(start, 0);
    store->一天内只靠打工赚到的钱 = 4880;
    shop->OnTouch();
    Press(1);  // 110: 4990, not yet
    EXPECT_EQ(store->一天内只靠打工赚到的钱, 4990);
    EXPECT_EQ(AchievementProgress(7), start);
    CloseValueWindow();
    // Paying through the job step directly lets the total land on 5000 exactly, which the shop's
    // 110 cannot do from 4990.
    job::JobPayStep(10);  // exactly 5000
    EXPECT_EQ(AchievementProgress(7), start + 1);
    shop->OnTouch();
    Press(1);
    EXPECT_EQ(AchievementProgress(7), start + 2);
    CloseValueWindow();

    RoundManager::Instance()->回合数相关变量集中更新();
    EXPECT_EQ(store->一天内只靠打工赚到的钱, 0);
    shop->OnTouch();
    Press(1);
    EXPECT_EQ(store->一天内只靠打工赚到的钱, 110);
    EXPECT_EQ(AchievementProgress(7), start + 2);
}

// The introduction flag is set at the touch, before the talk is read. On later touches the first
// draw decides between the options at once (1) and a greeting (2), and the second picks the
// greeting row.
TEST_F(JobsTest, ForemanIntroducesHimselfOnceThenGreetsHalfTheTime) {
    foreman->OnTouch();
    EXPECT_EQ(store->包工头首次对话, 1);
    EXPECT_TRUE(TalkOpen());
    EXPECT_TRUE(Showing(NPC_MovingBricks::kIntroRow));
    ReadChain();
    EXPECT_EQ(ShownOptions(), 2);
    NPC_Manager::Instance()->CloseWindow2();

    struct Case {
        int r, r2;
        DialogRow row;  // 0: the options at once
    };
    for (const Case c : {Case{1, 1, DialogRow::FromData(0)}, Case{2, 1, NPC_MovingBricks::kGreetingRow1},
                         Case{2, 2, NPC_MovingBricks::kGreetingRow2}}) {
        SCOPED_TRACE(c.row.id);
        engine::Random::Script({static_cast<double>(c.r), static_cast<double>(c.r2)});
        foreman->OnTouch();
        if (c.row.id == 0) {
            EXPECT_FALSE(TalkOpen());
            EXPECT_EQ(ShownOptions(), 2);
        } else {
            EXPECT_TRUE(TalkOpen());
            EXPECT_TRUE(Showing(c.row));
            EXPECT_FALSE(OptionsOpen());
            ReadChain();
            EXPECT_EQ(ShownOptions(), 2);
        }
        NPC_Manager::Instance()->CloseWindow2();
        // Drops any draw the touch did not use, so the next case starts with its own pair.
        engine::Random::ClearScript();
    }
}

// Event values 1 and 2 both raise the day wage from 140 to 240 and the piece-rate base from 70 to
// 120. The last case adds the first multiplier step: constitution 703 pays 2 * 120 + 35 = 275.
TEST_F(JobsTest, UrgentHiringRaisesBothPays) {
    struct Case {
        int event2, constitution;
        const char* day;
        const char* piece;
        int dayPay, piecePay;
    };
    const Case cases[] = {
        {0, 0, "搬砖-日薪制", "搬砖-计件制", 140, 70},
        {1, 0, "搬砖-日薪制-紧急招工", "搬砖-计件制-紧急招工", 240, 120},
        {2, 703, "搬砖-日薪制-紧急招工", "搬砖-计件制-紧急招工", 240, job::PieceRateWage(703, 120)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event2);
        // Event and constitution are set before the touch, because the titles, the gain text and
        // the foreman's two pay fields must be right as soon as the options show.
        story->RandomEvent2Time = c.event2;
        values->currentC2Value = c.constitution;
        BrickOptions();
        EXPECT_EQ(Title(1), c.day);
        EXPECT_EQ(Title(2), c.piece);
        EXPECT_EQ(foreman->日薪制收益, c.dayPay);
        EXPECT_EQ(foreman->计件制收益, c.piecePay);
        EXPECT_NE(Gain(2).find("现金+" + std::to_string(c.piecePay) + "(能者多得)"), std::string::npos) << Gain(2);
        // The day wage is what the plain outcome pays.
        const int cash = values->currentA1Value;
        // Refilled for each case: a plain day takes 35, so after two of them the remaining 30
        // would not allow a third.
        values->currentA2Value = 100;
        // Scripted only after BrickOptions, whose own draw belongs to the greeting; this 0 is for
        // the press.
        engine::Random::Script({0});
        Press(1);
        EXPECT_EQ(values->currentA1Value, cash + c.dayPay);
        CloseValueWindow();
    }
}

// The outcomes pay the same wage but take different stamina: 35 for the plain day, 40 for the
// strain, 30 for the talk. They also differ in when cash and stamina change: at the press, after
// the talk has been read, or after the card is closed.
TEST_F(JobsTest, BrickOutcomesByTheDraw) {
    values->currentC2Value = 0;
    // Weights "1;1;2;3;": draws 0 and 1 the plain day, 2 the strain, 3 the talk.
    struct Case {
        const char* name;
        int option, draw;
        int cash, stamina;
        DialogRow talkRow;  // 0: none
        bool card;
    };
    const Case cases[] = {
        {"日薪 普通", 1, 1, 140, -35, DialogRow::FromData(0), false},
        {"计件 普通", 2, 0, 70, -35, DialogRow::FromData(0), false},
        {"日薪 聊天", 1, 3, 140, -30, NPC_MovingBricks::kDayWageTalkRow, false},
        {"计件 聊天", 2, 3, 70, -30, NPC_MovingBricks::kPieceRateTalkRow, false},
        {"日薪 拉伤", 1, 2, 140, -40, DialogRow::FromData(0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        values->currentA1Value = 1000;
        values->currentA2Value = 100;
        values->currentC2Value = 0;
        store->一天内只靠打工赚到的钱 = 0;
        BrickOptions();
        engine::Random::Script({static_cast<double>(c.draw)});
        Press(c.option);
        // The job counts at the press, whatever follows.
        EXPECT_EQ(store->一天内只靠打工赚到的钱, c.cash);
        if (c.talkRow.id != 0) {
            EXPECT_TRUE(TalkOpen());
            EXPECT_TRUE(Showing(c.talkRow));
            EXPECT_TRUE(ChanceBadge());
            EXPECT_EQ(values->currentA1Value, 1000);
            ReadChain();
        }
        if (c.card) {
            ASSERT_TRUE(CardOpen());
            EXPECT_EQ(ui->WIN14_Text->text, NPC_MovingBricks::kStrainText);
            EXPECT_EQ(ui->WIN14_Image->sprite, ui->搬砖_肌肉拉伤结果);
            // The comparison above would also hold for two empty sprites, so the picture must be
            // set as well.
            EXPECT_FALSE(ui->搬砖_肌肉拉伤结果.empty());
            EXPECT_EQ(values->currentA1Value, 1000);
            CloseCard();
            EXPECT_FALSE(CardOpen());
            EXPECT_TRUE(ui->WINDOWS_2_Return->activeSelf());
        }
        EXPECT_EQ(values->currentA1Value, 1000 + c.cash);
        EXPECT_EQ(values->currentA2Value, 100 + c.stamina);
        CloseValueWindow();
    }
}

// 34 is refused and 35 accepted, so the limit matches the cost of the plain day and not the 40 of
// the strain.
TEST_F(JobsTest, BrickStaminaEdgeAndTheStrainsFloor) {
    values->currentA2Value = 34;
    BrickOptions();
    Press(1);
    EXPECT_TRUE(ToastShown("没有足够的体力了"));
    EXPECT_EQ(store->一天内只靠打工赚到的钱, 0);

    // The strain costs 40 though 35 lets the job start: stamina stops at 0.
    TakeTask("999011");
    values->currentA2Value = 35;
    BrickOptions();
    engine::Random::Script({2});
    Press(1);
    ASSERT_TRUE(CardOpen());
    EXPECT_EQ(TaskProgress("999011"), -1);  // counted (and done) before the card closes
    EXPECT_EQ(store->一天内只靠打工赚到的钱, 140);
    EXPECT_EQ(values->currentA2Value, 35);
    CloseCard();
    EXPECT_EQ(values->currentA2Value, 0);
}

// The interaction counter moves to 1 only when the introduction has been read to its end. Of the
// two jobs, the second is paid by the piece on charm with base 60: 10 gives 60.5 and pays 60, 30
// gives 61.5 and pays 62. Both jobs need 30 stamina.
TEST_F(JobsTest, GovernmentDeskIntroductionThenTwoJobs) {
    TakeTask("9");
    desk->OnTouch();
    EXPECT_TRUE(TalkOpen());
    EXPECT_TRUE(Showing(NPC_GovernmentPartTime::kIntroRow));
    EXPECT_EQ(store->政务中心兼职交互次数, 0);
    ReadChain();
    EXPECT_EQ(store->政务中心兼职交互次数, 1);
    ASSERT_EQ(ShownOptions(), 2);
    EXPECT_EQ(Title(1), "兼职-整理文件");
    EXPECT_EQ(Title(2), "兼职-导办员");
    NPC_Manager::Instance()->CloseWindow2();

    struct Case {
        int option, stamina, charm, onlineDone;
        const char* toast;
        int pay;
        bool exerciseTask;
    };
    // The order matters. Task "10" arrives with the first accepted job whose online flag is 0 and
    // is still there in the case after it, so the case with the flag at 1 has to come earlier to
    // find it absent.
    const Case cases[] = {
        {1, 29, 10, 0, "身体太累了", 0, false},
        {2, 30, 10, 1, nullptr, 60, false},
        {2, 30, 30, 0, nullptr, job::PieceRateWage(30, 60), true},
        {1, 30, 10, 0, nullptr, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.stamina));
        values->currentA2Value = c.stamina;
        values->currentC4Value = c.charm;
        store->是否首次在线做题 = c.onlineDone;
        const int cash = values->currentA1Value;
        const int deskTask = TaskProgress("9");
        desk->OnTouch();
        EXPECT_FALSE(TalkOpen());
        Press(c.option);
        if (c.toast) {
            EXPECT_TRUE(ToastShown(c.toast));
        }
        EXPECT_EQ(values->currentA1Value, cash + c.pay);
        // Task "9" asks for three desk jobs and leaves the list when done.
        const int counted = deskTask + (c.toast ? 0 : 1);
        EXPECT_EQ(TaskProgress("9"), counted == 3 ? -1 : counted);
        Seconds(0.5);
        EXPECT_EQ(TaskProgress("10") >= 0, c.exerciseTask);
        CloseValueWindow();
        Seconds(7);
    }
}

// With the employment flag at 1 the desk skips the introduction although the counter is 0. Helping
// takes 15 stamina and pays nothing; 14 is refused. The counter stays at 0, so this path does not
// use up the introduction.
TEST_F(JobsTest, CivilServantOnlyHelpsColleagues) {
    ComputerPanelManager::Instance()->判断你是否已入职的变量 = 1;
    store->政务中心兼职交互次数 = 0;
    values->currentA2Value = 15;
    const int cash = values->currentA1Value;
    desk->OnTouch();
    EXPECT_FALSE(TalkOpen());
    ASSERT_EQ(ShownOptions(), 1);
    EXPECT_EQ(Title(1), "帮助同事");
    Press(1);
    EXPECT_EQ(values->currentA2Value, 0);
    EXPECT_EQ(values->currentA1Value, cash);
    EXPECT_EQ(store->一天内只靠打工赚到的钱, 0);
    CloseValueWindow();

    values->currentA2Value = 14;
    desk->OnTouch();
    Press(1);
    EXPECT_TRUE(ToastShown("身体太累了"));
    EXPECT_EQ(values->currentA2Value, 14);
    EXPECT_EQ(store->政务中心兼职交互次数, 0);
}

}  // namespace
