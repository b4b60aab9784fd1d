/*
 * Checks how one ChangeValue call turns a key and an amount into a new attribute value, a list row
 * and side effects such as sounds, achievements, hint tasks and toasts. Most tests are tables: the
 * body puts the case's starting values on the value manager, makes the call and compares the
 * fields with the expected ones. Rows() gives the listed rows as window, key and amount, in the
 * order they were made, and Traced() looks for a named side effect. Where a case sets no start, it
 * relies on the fixture's own, such as cash 1000 and stamina 100.
 */
#include "ParamNames.h"
#include "ValueFixture.h"

namespace {

using Rows_t = std::vector<std::string>;

// --- Cash ------------------------------------------------------------------------------------

struct CashCase {
    const char* key;
    int amount;
    int cash;    // after
    int earned;  // 累积赚钱总量 and 现金回合增量 after
};

class CashKeys : public ValueFixture, public ::testing::WithParamInterface<CashCase> {};

TEST_P(CashKeys, ChangeCashAndCountOnlyEarnedGains) {
    const CashCase& c = GetParam();
    vm->ChangeValue("WIN2", c.key, c.amount);
    EXPECT_EQ(vm->currentA1Value, c.cash);
    EXPECT_EQ(vm->累积赚钱总量, c.earned);
    EXPECT_EQ(vm->现金回合增量, c.earned);
    EXPECT_EQ(Rows(), Rows_t{std::string("WIN2:") + c.key + ":" + std::to_string(c.amount)});
    // Derived from the expected earnings, not from the sign of the amount: +500 under A1工作室退租
    // raises the cash to 1500 but counts as nothing earned, so no achievement or coin sound may
    // follow.
    const bool counted = c.earned > 0;
    EXPECT_EQ(Traced("achievement:10:" + std::to_string(c.amount)), counted);
    EXPECT_EQ(Traced("achievement:27:" + std::to_string(c.amount)), counted);
    EXPECT_EQ(Traced("sound2:获得金币"), counted);
    EXPECT_EQ(vm->A1ValueText->text, std::to_string(c.cash));
}

// Cash starts at 1000 and has no floor: A1固定支出 with -3000 ends at -2000. The positive amounts for
// A1员工首月工资, A1工作室退租 and A1固定支出 cover gains that must leave both earning counters at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, CashKeys,
    ::testing::Values(CashCase{"A1", 200, 1200, 200}, CashCase{"A1", -200, 800, 0},
                      CashCase{"A1完成任务", 50, 1050, 50}, CashCase{"A1彩票", 1, 1001, 1},
                      CashCase{"A1公务员薪资", 3000, 4000, 3000}, CashCase{"A1员工完成订单", 10, 1010, 10},
                      CashCase{"A1设计征集奖金", 10, 1010, 10}, CashCase{"A1公务员辞退补贴", 10, 1010, 10},
                      CashCase{"A1员工工资", -300, 700, 0}, CashCase{"A1员工首月工资", 300, 1300, 0},
                      CashCase{"A1工作室退租", 500, 1500, 0}, CashCase{"A1固定支出", 500, 1500, 0},
                      CashCase{"A1固定支出", -3000, -2000, 0}),
    testnames::Indexed{});

// --- Stamina ---------------------------------------------------------------------------------

struct StaminaCase {
    const char* name;
    const char* key;
    int start;
    int watch;
    int amount;
    int after;
    // Holds the amount after the watch's cut but before the floor at 0, or nothing for a key that
    // is not listed.
    Rows_t rows;
    // The transition object and its sound are both expected to follow this one flag.
    bool animation;
};

class StaminaKeys : public ValueFixture, public ::testing::WithParamInterface<StaminaCase> {};

// The row and the value can disagree on purpose: -30 from a stamina of 10 is listed as -30
// although the value stops at 0.
TEST_P(StaminaKeys, BoundAndList) {
    const StaminaCase& c = GetParam();
    vm->currentA2Value = c.start;
    A2_SceneObjectManager::Instance()->手表级别 = c.watch;
    vm->ChangeValue("WIN2", c.key, c.amount);
    EXPECT_EQ(vm->currentA2Value, c.after);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(vm->时间过度动画->activeSelf(), c.animation);
    EXPECT_EQ(Traced("sound:时间流逝"), c.animation);
}

// With a watch of level 1 the costs of 15, 20 and 25 lose a fifth and become 12, 16 and 20, while
// 14 goes through whole. The animation goes by the requested cost, since -15 is cut to -12 and
// still animates but -14 does not. The other keys in the table change the value without animating,
// even at -31.
INSTANTIATE_TEST_SUITE_P(
    Table, StaminaKeys,
    ::testing::Values(StaminaCase{"watch_cuts_large_cost", "A2", 100, 1, -15, 88, {"WIN2:A2:-12"}, true},
                      StaminaCase{"watch_20", "A2", 100, 1, -20, 84, {"WIN2:A2:-16"}, true},
                      StaminaCase{"watch_25", "A2", 100, 1, -25, 80, {"WIN2:A2:-20"}, true},
                      StaminaCase{"no_watch", "A2", 100, 0, -15, 85, {"WIN2:A2:-15"}, true},
                      StaminaCase{"small_cost_no_animation", "A2", 100, 1, -14, 86, {"WIN2:A2:-14"}, false},
                      StaminaCase{"gain_above_maximum", "A2", 100, 0, 20, 120, {"WIN2:A2:20"}, false},
                      StaminaCase{"not_below_zero", "A2", 10, 0, -30, 0, {"WIN2:A2:-30"}, true},
                      StaminaCase{"A2E_floor", "A2E", 5, 0, -10, 0, {"WIN2:A2E:-10"}, false},
                      StaminaCase{"A2E_never_animates", "A2E", 100, 0, -20, 80, {"WIN2:A2E:-20"}, false},
                      StaminaCase{"low_mood", "A2心情偏低", 60, 0, -31, 29, {"WIN2:A2心情偏低:-31"}, false},
                      StaminaCase{"map_switch_not_listed", "A2切换地图", 60, 0, -5, 55, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValueFixture, StaminaTextShowsAboveMaximumUntilReset) {
    // A gain is not capped at the maximum, so 100 + 20 gives 120 until ResetValue brings the value
    // back to 100.
    vm->ChangeValue("WIN2", "A2", 20);
    EXPECT_EQ(vm->A2ValueText->text, "120/100");
    vm->ResetValue("A2");
    EXPECT_EQ(vm->currentA2Value, 100);
    EXPECT_EQ(vm->A2ValueText->text, "100/100");
}

TEST_F(ValueFixture, LowStaminaCreatesEachHintTaskOnce) {
    vm->ChangeValue("WIN2", "A2", -51);  // 49
    EXPECT_TRUE(Traced("task:13"));
    EXPECT_FALSE(Traced("task:25"));
    vm->ChangeValue("WIN2", "A2", -30);  // 19
    // Goes from 19 to 14, below both thresholds and crossing neither, so a second task entry here
    // would mean that the first-time flags are not respected.
    vm->ChangeValue("WIN2", "A2", -5);
    EXPECT_EQ(CountTraced("task:13"), 1);
    EXPECT_EQ(CountTraced("task:25"), 1);
    EXPECT_EQ(A2_SceneObjectManager::Instance()->首次体力值不足50, 1);
    EXPECT_EQ(A2_SceneObjectManager::Instance()->首次体力值不足20, 1);
}

TEST_F(ValueFixture, ZeroChangeDoesNothingAtAll) {
    vm->ChangeValue("WIN2", "A1", 0);
    vm->ChangeValue("WIN2", "C4", 0);
    // An empty trace rules out more than a row: no sound, task or achievement may be recorded for
    // a zero amount either.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(vm->currentA1Value, 1000);
}

// --- Weather: nested rows come before the outer row, only outdoors ----------------------------

struct WeatherCase {
    const char* name;
    bool outdoors;
    const char* key;
    int amount;
    int staminaAfter;
    int moodAfter;
    Rows_t rows;
};

class WeatherRows : public ValueFixture, public ::testing::WithParamInterface<WeatherCase> {};

TEST_P(WeatherRows, NestedChangeListedFirst) {
    const WeatherCase& c = GetParam();
    // Both weather events are switched on in each case, so a case also shows that the event for
    // the other attribute adds no row.
    EventAndStoryManager::Instance()->RandomEvent3Time = 1;
    EventAndStoryManager::Instance()->RandomEvent11Time = 1;
    Outdoors(c.outdoors);
    // Starting at 80 leaves room below 100, so that the nested gain shows in the result and is not
    // swallowed by the ceiling.
    vm->currentA4Value = 80;
    vm->ChangeValue("WIN2", c.key, c.amount);
    EXPECT_EQ(vm->currentA2Value, c.staminaAfter);
    EXPECT_EQ(vm->currentA4Value, c.moodAfter);
    EXPECT_EQ(Rows(), c.rows);
}

// Heat takes 2 more stamina whether the change is a loss or a gain: 100 - 2 - 5 = 93 and 100 - 2 +
// 5 = 103. Comfortable weather gives back part of a mood loss, 80 + 2 - 5 = 77, and a loss of 1 is
// made good entirely. A mood gain, being indoors, or the keys A2E and A4F bring no nested row.
INSTANTIATE_TEST_SUITE_P(
    Table, WeatherRows,
    ::testing::Values(
        WeatherCase{"hot_outdoors", true, "A2", -5, 93, 80, {"WIN2:A2高温天气:-2", "WIN2:A2:-5"}},
        WeatherCase{"hot_indoors", false, "A2", -5, 95, 80, {"WIN2:A2:-5"}},
        WeatherCase{"hot_even_on_gain", true, "A2", 5, 103, 80, {"WIN2:A2高温天气:-2", "WIN2:A2:5"}},
        WeatherCase{"hot_not_for_A2E", true, "A2E", -5, 95, 80, {"WIN2:A2E:-5"}},
        WeatherCase{"comfortable_outdoors", true, "A4", -5, 100, 77, {"WIN2:A4天气舒适:2", "WIN2:A4:-5"}},
        WeatherCase{"comfortable_small_loss", true, "A4", -1, 100, 80, {"WIN2:A4天气舒适:1", "WIN2:A4:-1"}},
        WeatherCase{"comfortable_gain", true, "A4", 3, 100, 83, {"WIN2:A4:3"}},
        WeatherCase{"comfortable_indoors", false, "A4", -5, 100, 75, {"WIN2:A4:-5"}},
        WeatherCase{"comfortable_not_for_A4F", true, "A4F", -5, 100, 75, {"WIN2:A4F:-5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValueFixture, NoWeatherNoNestedRow) {
    Outdoors(true);
    vm->ChangeValue("WIN2", "A2", -5);
    vm->ChangeValue("WIN2", "A4", -5);
    EXPECT_EQ(Rows(), (Rows_t{"WIN2:A2:-5", "WIN2:A4:-5"}));
}

TEST_F(ValueFixture, NestedWeatherRowAlwaysGoesToTheValueChangeWindow) {
    EventAndStoryManager::Instance()->RandomEvent3Time = 1;
    Outdoors(true);
    // The outer row keeps the caller's window while the nested one is filed under WIN2, so code
    // that reads a single window sees just one of the two.
    vm->ChangeValue("WIN10", "A2", -5);
    EXPECT_EQ(Rows(), (Rows_t{"WIN2:A2高温天气:-2", "WIN10:A2:-5"}));
}

// --- Stamina maximum -------------------------------------------------------------------------

struct MaxCase {
    const char* name;
    int regular;
    int ceiling;
    int amount;
    int regularAfter;
    // What the maximum gained after the ceiling was applied: 195 + 10 stops at 200 and counts 5.
    int increment;
    bool toast;
};

class StaminaMaximum : public ValueFixture, public ::testing::WithParamInterface<MaxCase> {};

TEST_P(StaminaMaximum, RaisesUpToTheCeiling) {
    const MaxCase& c = GetParam();
    vm->maxA2常规 = c.regular;
    vm->maxA2_MaxValue = c.ceiling;
    vm->ChangeValue("WIN2", "A2Max", c.amount);
    EXPECT_EQ(vm->maxA2常规, c.regularAfter);
    EXPECT_EQ(vm->体力上限回合增量, c.increment);
    EXPECT_EQ(vm->maxA2Value, c.regularAfter);
    // Lists the requested amount, even where the ceiling let just 5 of the 10 through.
    EXPECT_EQ(Rows(), Rows_t{"WIN2:A2Max:" + std::to_string(c.amount)});
    // A toast is not shown inside the call that creates it, so frames have to pass before the
    // toasts are read.
    Frames(2);
    EXPECT_EQ(Toasts(),
              c.toast ? std::vector<std::string>{"最大体力值已达上限"} : std::vector<std::string>{});
}

// The toast also appears when the ceiling is met exactly, as in 190 + 10. In the last case 75 + 10
// stops at 80 and counts 5, and the maximum is then lifted to 100, above its own ceiling, without
// changing the count.
INSTANTIATE_TEST_SUITE_P(Table, StaminaMaximum,
                         ::testing::Values(MaxCase{"below_ceiling", 150, 200, 10, 160, 10, false},
                                           MaxCase{"passes_ceiling", 195, 200, 10, 200, 5, true},
                                           MaxCase{"reaches_exactly", 190, 200, 10, 200, 10, true},
                                           MaxCase{"low_ceiling_lifts_to_100", 75, 80, 10, 100, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Health and mood -------------------------------------------------------------------------

struct BoundCase {
    const char* key;
    int start;
    int amount;
    int after;
};

class HealthKeys : public ValueFixture, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(HealthKeys, StayWithinZeroAndHundred) {
    const BoundCase& c = GetParam();
    vm->currentA3Value = c.start;
    vm->ChangeValue("WIN2", c.key, c.amount);
    EXPECT_EQ(vm->currentA3Value, c.after);
    EXPECT_EQ(vm->A3ValueText->text, std::to_string(c.after));
    // The row keeps the requested amount: -500 is listed as such although health had just 20 to
    // lose.
    EXPECT_EQ(Rows(), Rows_t{std::string("WIN2:") + c.key + ":" + std::to_string(c.amount)});
}

INSTANTIATE_TEST_SUITE_P(Table, HealthKeys,
                         ::testing::Values(BoundCase{"A3家具", 80, 50, 100}, BoundCase{"A3家具", 80, -5, 75},
                                           BoundCase{"A3完成任务", 20, -500, 0},
                                           BoundCase{"A3完成任务", 50, 10, 60}),
                         testnames::Indexed{});

struct MoodCase {
    const char* name;
    const char* key;
    int start;
    float illness;  // maxA4生病影响系数
    int amount;
    int after;
};

class MoodKeys : public ValueFixture, public ::testing::WithParamInterface<MoodCase> {};

TEST_P(MoodKeys, BoundByMaximumAfterTheRefresh) {
    const MoodCase& c = GetParam();
    vm->currentA4Value = c.start;
    vm->maxA4生病影响系数 = c.illness;
    // Refreshing between setting the factor and making the change lets the change start from the
    // maximum that goes with the illness, 90 for a factor of 0.9.
    vm->UpdateValueText();
    vm->ChangeValue("WIN2", c.key, c.amount);
    EXPECT_EQ(vm->currentA4Value, c.after);
    EXPECT_EQ(vm->A4ValueText->text, std::to_string(c.after));
}

INSTANTIATE_TEST_SUITE_P(Table, MoodKeys,
                         ::testing::Values(MoodCase{"A4_capped_by_illness", "A4", 80, 0.9f, 30, 90},
                                           MoodCase{"A4F_lowered_by_refresh", "A4F", 80, 0.9f, 30, 90},
                                           MoodCase{"A4F_healthy_to_100", "A4F", 80, 1, 30, 100},
                                           MoodCase{"A4_floor", "A4", 10, 1, -50, 0},
                                           MoodCase{"furniture", "A4家具", 50, 1, 10, 60},
                                           MoodCase{"task_reward", "A4完成任务", 95, 1, 10, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValueFixture, MoodInsideTheDispatchRespectsOnlyHundredForSuffixedKeys) {
    vm->maxA4生病影响系数 = 0.9f;
    vm->UpdateValueText();
    vm->currentA4Value = 80;
    // No mood in this test can be -1, so the check below also fails if no row was ever traced.
    int seenInRow = -1;
    ValueManager::traceHook = [&](const std::string& e) {
        // Searching backwards from position 0 can match just the start of the string, so the mood
        // is sampled for row events alone.
        if (e.rfind("row:", 0) == 0) seenInRow = vm->currentA4Value;
    };
    vm->ChangeValue("WIN2", "A4F", 30);
    // When the row is made, 80 + 30 has been held at 100 and nothing more. The lower maximum of 90
    // comes in with the refresh that follows, so code running between the two sees a mood above
    // the maximum.
    EXPECT_EQ(seenInRow, 100);
    EXPECT_EQ(vm->currentA4Value, 90);
}

struct BadgeCase {
    int mood;
    bool shown;
    const char* text;
};

class MoodBadge : public ValueFixture, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(MoodBadge, ShowsTheExtraHealthLoss) {
    const BadgeCase& c = GetParam();
    // Starts one above the wanted mood and takes 1 away, because a zero change does nothing and
    // would leave the badge as it was.
    vm->currentA4Value = c.mood + 1;
    vm->ChangeValue("WIN2", "A4", -1);
    EXPECT_EQ(vm->心情过低提示->activeSelf(), c.shown);
    if (c.shown) {
        EXPECT_EQ(vm->心情过低提示->FindChild("Text")->GetComponent<engine::Text>()->text, c.text);
    }
}

// The cases fit 7 - mood / 10 in whole numbers: 59 and 50 give 2, 49 gives 3 and 0 gives 7. At 60
// the badge is hidden and its text is not compared.
INSTANTIATE_TEST_SUITE_P(
    Table, MoodBadge,
    ::testing::Values(BadgeCase{60, false, ""},
                      BadgeCase{59, true, "心情偏低:降低健康时额外降低<color=red>2</color>点"},
                      BadgeCase{50, true, "心情偏低:降低健康时额外降低<color=red>2</color>点"},
                      BadgeCase{49, true, "心情偏低:降低健康时额外降低<color=red>3</color>点"},
                      BadgeCase{0, true, "心情偏低:降低健康时额外降低<color=red>7</color>点"}),
    testnames::Indexed{});

// --- Fame and personal attributes ------------------------------------------------------------

struct PersonalCase {
    const char* key;
    // Pointers to members let one test body serve the different attributes: the case names the
    // value and its turn counter, and vm->*c.field reaches them.
    int ValueManager::*field;
    int ValueManager::*increment;
    int start;
    int amount;
    int after;
    int incrementAfter;
};

class PersonalKeys : public ValueFixture, public ::testing::WithParamInterface<PersonalCase> {};

TEST_P(PersonalKeys, CountOnlyGains) {
    const PersonalCase& c = GetParam();
    vm->*c.field = c.start;
    vm->ChangeValue("WIN2", c.key, c.amount);
    EXPECT_EQ(vm->*c.field, c.after);
    EXPECT_EQ(vm->*c.increment, c.incrementAfter);
    EXPECT_EQ(Rows(), Rows_t{std::string("WIN2:") + c.key + ":" + std::to_string(c.amount)});
}

using V = ValueManager;
// C1 stops at 0, as 30 - 50 shows, while C2 may go negative: 10 - 30 gives -20. Losses leave the
// turn counters at 0 instead of lowering them.
INSTANTIATE_TEST_SUITE_P(
    Table, PersonalKeys,
    ::testing::Values(PersonalCase{"C1", &V::currentC1Value, &V::名声回合增量, 30, -50, 0, 0},
                      PersonalCase{"C1", &V::currentC1Value, &V::名声回合增量, 30, 5, 35, 5},
                      PersonalCase{"C1完成任务", &V::currentC1Value, &V::名声回合增量, 0, 8, 8, 8},
                      PersonalCase{"C2", &V::currentC2Value, &V::体质回合增量, 10, -30, -20, 0},
                      PersonalCase{"C2完成任务", &V::currentC2Value, &V::体质回合增量, 10, 3, 13, 3},
                      PersonalCase{"C3", &V::currentC3Value, &V::脑力回合增量, 10, 4, 14, 4},
                      PersonalCase{"C3完成任务", &V::currentC3Value, &V::脑力回合增量, 10, -4, 6, 0},
                      PersonalCase{"C4", &V::currentC4Value, &V::魅力回合增量, 10, 3, 13, 3},
                      PersonalCase{"C4完成任务", &V::currentC4Value, &V::魅力回合增量, 10, 2, 12, 2}),
    testnames::Indexed{});

TEST_F(ValueFixture, KeysOutsideTheVocabularyChangeNothing) {
    // Several of these miss a real key by letter case or a trailing space, so matching has to be
    // exact; the empty key must fall through as well.
    for (const char* key : {"LinwanjingF", "a1", "A1 ", "B3", "C5", "A2max", ""}) {
        trace.clear();
        vm->ChangeValue("WIN2", key, 5);
        EXPECT_TRUE(Rows().empty()) << key;
    }
    EXPECT_EQ(vm->currentA1Value, 1000);
    EXPECT_EQ(vm->currentA2Value, 100);
    EXPECT_EQ(vm->LinwanjingFavorability, 0);
}

}  // namespace
