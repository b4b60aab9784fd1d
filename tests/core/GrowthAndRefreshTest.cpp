/*
 * Checks how ValueManager turns a requested skill change into a gain, what a refresh derives from
 * the attributes, and how the first frame and the save fields treat the same object. The tables
 * either call the static formula directly or set fields on vm, run one operation and read back
 * values, Rows() and trace. Fields have to be set before UpdateValueText, because maxima, low
 * flags and achievements are worked out from them at that moment. The first-frame tests build a
 * scene of their own, and the save tests use bare ValueManager objects with no scene.
 */
#include <climits>

#include "ParamNames.h"
#include "SavedFieldNames.h"
#include "ValueFixture.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

// --- Growth formula --------------------------------------------------------------------------

struct GrowthCase {
    const char* name;
    // Divided by 300 before it is added, so 600 contributes 2 whatever the requested amount is.
    int addend;
    float career;
    float relation;
    int amount;
    float base;
    // Divided by divisor to give the power of base: 300 over 30 raises 1.003 to the 10th.
    int exponent;
    float divisor;
    int gain;
};

class SkillGrowth : public ::testing::TestWithParam<GrowthCase> {};

// Rounding happens once, on the finished sum, and ties go to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4, so a switch to rounding halves away from zero fails here. The result has to be
// clamped before it becomes an int, since converting an out-of-range floating value is undefined
// in C++.
TEST_P(SkillGrowth, RoundsHalfToEvenAndSaturates) {
    const GrowthCase& c = GetParam();
    EXPECT_EQ(
        ValueManager::SkillGrowth(c.addend, c.career, c.relation, c.amount, c.base, c.exponent, c.divisor),
        c.gain);
}

// An exponent of 0 makes the power 1, which leaves sums that can be done by hand: 900/300 - 1 = 2,
// a requested loss that ends as a gain. The two rows with exponent 2000000 raise 1.003 to about
// 66667, far beyond an int in either direction.
INSTANTIATE_TEST_SUITE_P(Table, SkillGrowth,
                         ::testing::Values(
                             // 300/300 + 1.3 * 5 * 1.003^10 = 7.698...
                             GrowthCase{"design_worked_example", 300, 1.3f, 0, 5, 1.003f, 300, 30, 8},
                             GrowthCase{"charm_addend_on_farming", 600, 1, 0, 3, 1.003f, 0, 30, 5},
                             GrowthCase{"loss_turns_into_gain", 900, 1, 0, -1, 1.003f, 0, 30, 2},
                             GrowthCase{"plain_loss", 0, 1, 0, -1, 1.003f, 0, 30, -1},
                             GrowthCase{"relation_bonus", 0, 1, 0.5f, 4, 1.003f, 0, 30, 6},
                             GrowthCase{"tie_down_to_even", 150, 1, 0, 2, 1.003f, 0, 30, 2},  // 2.5
                             GrowthCase{"tie_up_to_even", 450, 1, 0, 2, 1.003f, 0, 30, 4},    // 3.5
                             GrowthCase{"tie_at_one_half", 150, 1, 0, 1, 1.003f, 0, 30, 2},   // 1.5
                             GrowthCase{"negative_tie", -450, 1, 0, -1, 1.003f, 0, 30, -2},   // -2.5
                             GrowthCase{"huge_exponent_saturates", 0, 1, 0, 5, 1.003f, 2000000, 30, INT_MAX},
                             GrowthCase{"huge_loss_saturates", 0, 1, 0, -5, 1.003f, 2000000, 30, INT_MIN},
                             GrowthCase{"huge_request_saturates", 0, 1.3f, 0, INT_MAX, 1.003f, 300, 30,
                                        INT_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SkillKeyCase {
    const char* key;
    // Pointers to members let one test body serve the three keys; the second names the running
    // count that must move together with the skill.
    int ValueManager::*skill;
    int ValueManager::*increment;
};

class SkillKeys : public ValueFixture, public ::testing::WithParamInterface<SkillKeyCase> {};

// With the attributes at 0 nothing is added and the power is 1, so under the fixture's factors a
// request of -1 comes back as -1. The count and the listed row must follow a negative gain too,
// not just a positive one.
TEST_P(SkillKeys, AddTheGrowthAndCountItEvenWhenNotPositive) {
    const SkillKeyCase& c = GetParam();
    vm->currentC2Value = vm->currentC3Value = vm->currentC4Value = 0;
    vm->ChangeValue("WIN2", c.key, -1);
    EXPECT_EQ(vm->*c.skill, -1);
    EXPECT_EQ(vm->*c.increment, -1);
    EXPECT_EQ(Rows(), std::vector<std::string>{std::string("WIN2:") + c.key + ":-1"});
}

using V = ValueManager;
INSTANTIATE_TEST_SUITE_P(Table, SkillKeys,
                         ::testing::Values(SkillKeyCase{"B1", &V::currentB1Value, &V::美术回合增量},
                                           SkillKeyCase{"B2", &V::currentB2Value, &V::行政回合增量},
                                           SkillKeyCase{"B5", &V::currentB5Value, &V::农才回合增量}),
                         testnames::Indexed{});

// The three attributes differ so that reading the wrong one changes a result. B1 takes C3 both as
// addend and as exponent, B2 takes C4 for both, and B5 takes C4 as addend but C2 as exponent.
TEST_F(ValueFixture, EachSkillReadsItsOwnAttributesAndFactors) {
    vm->currentC2Value = 0;
    vm->currentC3Value = 300;
    vm->currentC4Value = 600;
    vm->确定走向_B1属性影响系数 = 1.3f;
    vm->确定走向_B2属性影响系数 = 1;
    vm->确定走向_B5属性影响系数 = 1;
    auto* relations = WIN6_And_Relation_Manager::Instance();
    // One relation factor is set and the others are 0, so a mix-up shows. Without its factor B2
    // would come to 2 + 5 * 1.003^30 = 7.47 and round to 7 instead of 13.
    relations->艾薇关系阶段属性提升系数 = 0;
    relations->何同学关系阶段属性提升系数 = 1;  // doubles administration gains
    relations->小花关系阶段属性提升系数 = 0;
    vm->ChangeValue("WIN2", "B1", 5);  // 1 + 1.3 * 5 * 1.003^(300/30)
    vm->ChangeValue("WIN2", "B2", 5);  // 2 + 2 * 5 * 1.003^(600/20) = 12.94
    vm->ChangeValue("WIN2", "B5", 3);  // 2 + 3 * 1.003^0
    EXPECT_EQ(vm->currentB1Value, 8);
    EXPECT_EQ(vm->currentB2Value, 13);
    EXPECT_EQ(vm->currentB5Value, 5);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"WIN2:B1:8", "WIN2:B2:13", "WIN2:B5:5"}));
}

// C3 at 3000000 raises 1.003 to 100000, so the gain alone is already INT_MAX. Adding that to
// INT_MAX - 10 as plain ints would overflow, which is undefined, so the sum needs its own clamp
// besides the one in the formula.
TEST_F(ValueFixture, SkillSumSaturatesInsteadOfWrapping) {
    vm->currentB1Value = INT_MAX - 10;
    vm->currentC3Value = 3000000;
    vm->ChangeValue("WIN2", "B1", 5);
    EXPECT_EQ(vm->currentB1Value, INT_MAX);
}

// --- Refresh ---------------------------------------------------------------------------------

struct Attributes {
    // These defaults meet no achievement's condition, as the nothing_early case confirms, so each
    // case states just what differs from them.
    int B1 = 0, B2 = 0, B5 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0;
    int health = 100, mood = 100, earned = 0, round = 1;
};

struct RefreshCase {
    const char* name;
    Attributes a;
    std::vector<int> achievements;
};

class RefreshChecks : public ValueFixture, public ::testing::WithParamInterface<RefreshCase> {};

// The whole list is compared, so the order of the advances counts and an achievement advanced
// twice in one refresh fails as well.
TEST_P(RefreshChecks, AdvanceTheAchievementsWhoseConditionHolds) {
    const RefreshCase& c = GetParam();
    vm->currentB1Value = c.a.B1;
    vm->currentB2Value = c.a.B2;
    vm->currentB5Value = c.a.B5;
    vm->currentC1Value = c.a.C1;
    vm->currentC2Value = c.a.C2;
    vm->currentC3Value = c.a.C3;
    vm->currentC4Value = c.a.C4;
    vm->currentA3Value = c.a.health;
    vm->currentA4Value = c.a.mood;
    vm->累积赚钱总量 = c.a.earned;
    RoundManager::Instance()->Round = c.a.round;
    vm->UpdateValueText();
    std::vector<int> got;
    // Entries look like "achievement:19:1"; the prefix is 12 characters long and stoi stops at the
    // next colon, which yields 19.
    for (const auto& e : trace)
        if (e.rfind("achievement:", 0) == 0) got.push_back(std::stoi(e.substr(12)));
    EXPECT_EQ(got, c.achievements);
}

// Lets a table row be written as one expression: f edits a default set, which is then returned by
// value.
Attributes With(std::function<void(Attributes&)> f) {
    Attributes a;
    f(a);
    return a;
}

// At round 30 good health brings 19 and good mood 28; health 59 takes away the first and mood 50
// the second. Earnings of 300000 bring 23 at round 30 but not at 31, and a skill of 6666 brings 30
// at round 20 but not at 21. The too-late cases also lower mood, and at round 31 health, so that
// 28 and 19 do not fill the list that must stay empty.
INSTANTIATE_TEST_SUITE_P(
    Table, RefreshChecks,
    ::testing::Values(
        RefreshCase{"nothing_early", {}, {}},
        RefreshCase{"all_seven_5000",
                    With([](Attributes& a) { a.B1 = a.B2 = a.B5 = a.C1 = a.C2 = a.C3 = a.C4 = 5000; }),
                    {12}},
        RefreshCase{
            "six_of_seven", With([](Attributes& a) { a.B1 = a.B2 = a.B5 = a.C1 = a.C2 = a.C3 = 5000; }), {}},
        RefreshCase{"fame_brain_constitution_charm",
                    With([](Attributes& a) { a.C1 = a.C2 = a.C3 = a.C4 = 8000; }),
                    {13, 14, 15, 16}},
        RefreshCase{"healthy_to_round_30", With([](Attributes& a) { a.round = 30; }), {19, 28}},
        RefreshCase{"health_once_low_at_30",
                    With([](Attributes& a) {
                        a.round = 30;
                        a.health = 59;
                    }),
                    {28}},
        RefreshCase{"rich_by_round_30",
                    With([](Attributes& a) {
                        a.round = 30;
                        a.earned = 300000;
                        a.mood = 50;
                    }),
                    {19, 23}},
        RefreshCase{"rich_too_late",
                    With([](Attributes& a) {
                        a.round = 31;
                        a.earned = 300000;
                        a.health = 10;
                        a.mood = 10;
                    }),
                    {}},
        RefreshCase{"cheerful_round_20", With([](Attributes& a) { a.round = 20; }), {28}},
        RefreshCase{"skill_6666_by_round_20",
                    With([](Attributes& a) {
                        a.round = 20;
                        a.B5 = 6666;
                        a.mood = 59;
                    }),
                    {30}},
        RefreshCase{"skill_6666_too_late",
                    With([](Attributes& a) {
                        a.round = 21;
                        a.B2 = 6666;
                        a.mood = 0;
                    }),
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first refresh at 59 raises both flags. Clearing trace then leaves the second refresh on its
// own: both values are back at 100 in round 30, yet 19 and 28 must not advance, because the
// conditions look at the flags and not just at the present values.
TEST_F(ValueFixture, LowFlagsStaySetOnceRaised) {
    RoundManager::Instance()->Round = 30;
    vm->currentA3Value = 59;
    vm->currentA4Value = 59;
    vm->UpdateValueText();
    vm->currentA3Value = 100;
    vm->currentA4Value = 100;
    trace.clear();
    vm->UpdateValueText();
    EXPECT_TRUE(vm->健康是否低于过60);
    EXPECT_TRUE(vm->心情是否低于过60);
    EXPECT_FALSE(Traced("achievement:19:1"));
    EXPECT_FALSE(Traced("achievement:28:1"));
}

// Two refreshes separate what repeats from what happens once: the cash report is traced twice,
// while tasks 30 and 41 are created on the first pass and not again.
TEST_F(ValueFixture, RefreshReportsCashToTaskAndCreatesHealthHintsOnce) {
    vm->currentA1Value = 4321;
    vm->currentA3Value = 79;
    vm->UpdateValueText();
    vm->UpdateValueText();
    EXPECT_EQ(CountTraced("task:27:4321"), 2);
    EXPECT_EQ(CountTraced("task:30"), 1);
    EXPECT_EQ(CountTraced("task:41"), 1);
    EXPECT_EQ(A2_SceneObjectManager::Instance()->首次提示恢复健康, 1);
}

struct MaximumCase {
    float factor;
    int regular;
    int maximum;
};

class RefreshMaxima : public ValueFixture, public ::testing::WithParamInterface<MaximumCase> {};

// Stamina starts at 50, below each maximum in the table, so it stays and the label reads "50/62"
// for 0.5 * 125 = 62.5. Mood starts at 500 to force the lowering. 0.5 * 127 = 63.5 goes up to 64,
// the other side of the tie rule.
TEST_P(RefreshMaxima, AreIllnessFactorTimesRegularRoundedHalfToEven) {
    const MaximumCase& c = GetParam();
    vm->maxA2生病影响系数 = vm->maxA4生病影响系数 = c.factor;
    vm->maxA2常规 = vm->maxA4常规 = c.regular;
    vm->currentA2Value = 50;
    vm->currentA4Value = 500;
    vm->UpdateValueText();
    EXPECT_EQ(vm->maxA2Value, c.maximum);
    EXPECT_EQ(vm->maxA4Value, c.maximum);
    EXPECT_EQ(vm->currentA4Value, c.maximum);  // mood lowered to its maximum
    EXPECT_EQ(vm->A2ValueText->text, "50/" + std::to_string(c.maximum));
    EXPECT_FLOAT_EQ(vm->A2Slider->maxValue, static_cast<float>(c.maximum));
    EXPECT_FLOAT_EQ(vm->A4Slider->value(), static_cast<float>(c.maximum));
}

INSTANTIATE_TEST_SUITE_P(Table, RefreshMaxima,
                         ::testing::Values(MaximumCase{1, 100, 100}, MaximumCase{0.93f, 100, 93},
                                           MaximumCase{0.65f, 100, 65}, MaximumCase{0.5f, 125, 62},
                                           MaximumCase{0.5f, 127, 64}),
                         testnames::Indexed{});

// The A4 call comes first and must leave mood at 30, so a key without a refill is ignored. The
// check on health after the A2 call shows that one refill does not touch the other.
TEST_F(ValueFixture, ResetRefillsStaminaOrHealthOnly) {
    vm->currentA2Value = 10;
    vm->currentA3Value = 20;
    vm->currentA4Value = 30;
    vm->ResetValue("A4");
    EXPECT_EQ(vm->currentA4Value, 30);
    vm->ResetValue("A2");
    EXPECT_EQ(vm->currentA2Value, 100);
    EXPECT_EQ(vm->currentA3Value, 20);
    vm->ResetValue("A3");
    EXPECT_EQ(vm->currentA3Value, 100);
    EXPECT_EQ(vm->A3ValueText->text, "100");
}

// --- First frame and save fields -------------------------------------------------------------

TEST_F(GameFixture, FirstFrameFixesTheBasesAndShowsTheBadges) {
    ValueManager* vm = nullptr;
    LoadScene([&](game::SceneContext& ctx) {
        vm = engine::GameObject::Create("ValueManager")->AddComponent<ValueManager>();
        vm->currentA3Value = 59;
        vm->currentA4Value = 60;
        vm->maxA4常规 = 100;
        // A value of 2 stands out from the fixed base, so the test fails if the first frame keeps
        // what a save brought in.
        vm->脑力影响美术系数 = vm->魅力影响行政系数 = vm->体质影响农才系数 = 2;  // as if loaded
        vm->健康过低提示 = game::layout::Panel(ctx.canvas, "健康过低提示", {0, 0}, {10, 10}, false);
        vm->心情过低提示 = game::layout::Panel(ctx.canvas, "心情过低提示", {0, 0}, {10, 10}, true);
    });
    // Loading runs the creation calls but no frame, so the bases and badges are still as set above
    // until this step. The limit is exclusive: 59 shows the health badge and 60 hides the mood
    // badge.
    Frames(1);
    EXPECT_FLOAT_EQ(vm->脑力影响美术系数, 1.003f);
    EXPECT_FLOAT_EQ(vm->魅力影响行政系数, 1.003f);
    EXPECT_FLOAT_EQ(vm->体质影响农才系数, 1.003f);
    EXPECT_TRUE(vm->健康过低提示->activeSelf());
    EXPECT_FALSE(vm->心情过低提示->activeSelf());
}

// Started or loaded with low mood, the badge shows its text at once, not an empty label.
TEST_F(GameFixture, FirstFrameWritesTheMoodBadgesText) {
    struct Case {
        int mood;
        bool shown;
        const char* text;
    } cases[] = {{45, true, "心情偏低:降低健康时额外降低<color=red>3</color>点"},
                 {0, true, "心情偏低:降低健康时额外降低<color=red>7</color>点"},
                 {60, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mood);
        // Each case needs a fresh world, since the text and visibility under test are those
        // written by a first frame.
        engine::Runtime::Reset();
        ValueManager* vm = nullptr;
        engine::Text* label = nullptr;
        LoadScene([&](game::SceneContext& ctx) {
            vm = engine::GameObject::Create("ValueManager")->AddComponent<ValueManager>();
            vm->currentA4Value = c.mood;
            vm->maxA4常规 = 100;
            vm->心情过低提示 = game::layout::Panel(ctx.canvas, "心情过低提示", {0, 0}, {10, 10}, false);
            label = game::layout::Label(vm->心情过低提示.get(), "Text", "", {0, 0}, {10, 10});
        });
        Frames(1);
        EXPECT_EQ(vm->心情过低提示->activeSelf(), c.shown);
        EXPECT_EQ(label->text, c.text);
    }
}

// One missing, extra or reordered name fails, so adding a saved field means updating the expected
// list with it.
TEST(ValueManagerSave, DeclaresExactlyTheSavedFields) {
    ValueManager vm;
    std::vector<std::string> names;
    auto lister = engine::SaveFields::NameLister(names);
    vm.DeclareSavedFields(lister);
    EXPECT_EQ(names, ExpectedFields().at("ValueManager"));
}

// The same DeclareSavedFields call serves writing and reading, depending on the visitor passed in.
// Reading into a second object proves the values came from the slot, with a negative int, a float
// and a bool covering the different kinds of field.
TEST(ValueManagerSave, RoundTripsThroughASlot) {
    ValueManager a;
    a.currentA1Value = -4200;
    a.maxA2生病影响系数 = 0.93f;
    a.心情是否低于过60 = true;
    a.XiaohuaFavorability = 70;
    nlohmann::ordered_json slot;
    auto writer = engine::SaveFields::Writer(slot);
    a.DeclareSavedFields(writer);
    ValueManager b;
    auto reader = engine::SaveFields::Reader(slot, "ValueManager");
    b.DeclareSavedFields(reader);
    EXPECT_EQ(b.currentA1Value, -4200);
    EXPECT_FLOAT_EQ(b.maxA2生病影响系数, 0.93f);
    EXPECT_TRUE(b.心情是否低于过60);
    EXPECT_EQ(b.XiaohuaFavorability, 70);
}

}  // namespace
