/*
 * Pins down how an effect string such as "A2:-30;C2:20;" becomes attribute changes. The first
 * suite runs ValueManager::ParseEffectString alone and compares keys, amounts and whether an error
 * was logged. The second sends whole strings through 属性变更整合封装函数 on the fixture's vm and checks the
 * values, the rows listed and that showing the window is the last step traced. Both rest on one
 * rule: a bad item is dropped and the items around it still count.
 */
#include <climits>

#include "ValueFixture.h"

namespace {

using Items = std::vector<std::pair<std::string, int>>;

struct ParseCase {
    const char* name;
    const char* text;
    Items expected;
    // False for items dropped in silence, which are blank ones and those with no colon; true where
    // the text after the colon is not a whole number that fits an int.
    bool logsError;
};

class EffectStringParse : public ::testing::TestWithParam<ParseCase> {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }
};

TEST_P(EffectStringParse, YieldsTheItemsToApply) {
    const ParseCase& c = GetParam();
    Items got;
    for (const auto& item : ValueManager::ParseEffectString(c.text)) got.emplace_back(item.key, item.amount);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(engine::Log::ErrorCount() > 0, c.logsError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectStringParse,
    ::testing::Values(
        ParseCase{
            "usual", "A2:-30;A4:-5;C2:20;C3:10;", {{"A2", -30}, {"A4", -5}, {"C2", 20}, {"C3", 10}}, false},
        ParseCase{"no_trailing_separator", "A2:-5;C4:10", {{"A2", -5}, {"C4", 10}}, false},
        ParseCase{"empty", "", {}, false}, ParseCase{"blank_items", ";;  ;A1:5;\t;", {{"A1", 5}}, false},
        ParseCase{"missing_colon_skipped", "A2:-5;C410;C3:1;", {{"A2", -5}, {"C3", 1}}, false},
        ParseCase{"second_colon_ignored", "C4:5:3;", {{"C4", 5}}, false},
        ParseCase{"signs_and_blanks", "A1: +7 ;A2:-3;A4:  12", {{"A1", 7}, {"A2", -3}, {"A4", 12}}, false},
        ParseCase{"key_kept_exactly", " A1:5;a1:5;", {{" A1", 5}, {"a1", 5}}, false},
        ParseCase{"empty_key", ":5;", {{"", 5}}, false},
        ParseCase{"malformed_amount_skipped", "A1:10;A2:abc;A4:5;", {{"A1", 10}, {"A4", 5}}, true},
        ParseCase{"empty_amount_skipped", "A1:;A4:5;", {{"A4", 5}}, true},
        ParseCase{"overflowing_amount_skipped", "A1:99999999999;A4:5;", {{"A4", 5}}, true},
        ParseCase{"fraction_skipped", "A1:1.5;A4:5;", {{"A4", 5}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

using EffectStringApply = ValueFixture;

// The expected values rest on the fixture starting A1 at 1000 and A2 at 100: 1000 + 200 = 1200 and
// 100 - 15 = 85.
TEST_F(EffectStringApply, AppliesItemsInOrderThenOpensTheWindow) {
    vm->属性变更整合封装函数("WIN2", "A1:200;A2:-15;C4:3;");
    EXPECT_EQ(vm->currentA1Value, 1200);
    EXPECT_EQ(vm->currentA2Value, 85);
    EXPECT_EQ(vm->currentC4Value, 3);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"WIN2:A1:200", "WIN2:A2:-15", "WIN2:C4:3"}));
    EXPECT_EQ(trace.back(), "show:WINDOWS_2_Return");
}

TEST_F(EffectStringApply, UnknownAndZeroItemsStillOpenTheWindowWithoutRows) {
    // Three ways to have nothing to apply: keys that match no attribute (parsing keeps the blank
    // inside "A 1"), amounts of 0, and no items.
    for (const char* text : {"LinwanjingF:5;Foo:3;A 1:2;", "A1:0;A2:0;C4:0;", ""}) {
        trace.clear();
        const int cash = vm->currentA1Value;
        vm->属性变更整合封装函数("WIN2", text);
        EXPECT_EQ(vm->currentA1Value, cash) << text;
        EXPECT_EQ(vm->LinwanjingFavorability, 0) << text;
        EXPECT_TRUE(Rows().empty()) << text;
        EXPECT_EQ(trace.back(), "show:WINDOWS_2_Return") << text;
    }
}

TEST_F(EffectStringApply, MalformedItemIsLoggedAndTheRestApplied) {
    vm->属性变更整合封装函数("WIN2", "A1:10;A2:x5;C3:2;");
    EXPECT_EQ(vm->currentA1Value, 1010);
    EXPECT_EQ(vm->currentA2Value, 100);
    EXPECT_EQ(vm->currentC3Value, 2);
    EXPECT_TRUE(engine::Log::Contains("A2:x5"));
}

TEST_F(EffectStringApply, WindowKeyDecidesWhereRowsGo) {
    vm->属性变更整合封装函数("WIN10", "C2:4;");
    // A window key that is not known hides the row but not the change: C3 still rises by 4.
    vm->属性变更整合封装函数("别处", "C3:4;");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"WIN10:C2:4"}));
    EXPECT_EQ(vm->currentC3Value, 4);
}

}  // namespace
