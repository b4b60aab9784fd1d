/*
 * Checks the number and text helpers against tables of inputs and exact results, mostly at the
 * edges: ties, values outside the range of int, stray characters and cut-off UTF-8. The helpers
 * are called directly and need no runtime or fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Engine.h"

using namespace engine;

TEST(NumericsTest, RoundHalfToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond the range of
    // int stop at its limits, and NaN becomes 0.
    const struct {
        double in;
        int out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3},
                 {1e20, std::numeric_limits<int>::max()}, {-1e20, std::numeric_limits<int>::min()}};
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(NumericsTest, SaturateAndTruncate) {
    EXPECT_EQ(SaturateToInt(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturateToInt(-3e9), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncToInt(-2.7), -2);
    EXPECT_EQ(TruncToInt(2.7), 2);
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
}

TEST(NumericsTest, ParseIntTable) {
    // Whitespace is accepted around the number but not inside it. One past the largest int yields
    // no value, unlike the saturating helpers above.
    const struct {
        const char* in;
        std::optional<int> out;
    } cases[] = {{"5", 5},      {" -5 ", -5},  {"+12", 12},        {"", std::nullopt},
                 {"  ", std::nullopt}, {"1a", std::nullopt}, {"-", std::nullopt}, {"2147483647", 2147483647},
                 {"-2147483648", std::numeric_limits<int>::min()}, {"2147483648", std::nullopt},
                 {"1 2", std::nullopt}, {"\t7\r", 7}};
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.in), c.out) << '"' << c.in << '"';
}

TEST(NumericsTest, FormatFloatSevenDigits) {
    EXPECT_EQ(FormatFloat(100 * 0.05f), "5");
    EXPECT_EQ(FormatFloat(12.5f), "12.5");
    EXPECT_EQ(FormatFloat(1.15f), "1.15");
    EXPECT_EQ(FormatFloat(0.0f), "0");
    EXPECT_EQ(FormatFloat(-3.25f), "-3.25");
    // Seven significant digits are kept, which also hides the binary error in values such as
    // 1.15f.
    EXPECT_EQ(FormatFloat(1.0f / 3.0f), "0.3333333");
}

TEST(Utf8Test, CountsAndWidths) {
    EXPECT_EQ(utf8::Length("现金abc"), 5);
    EXPECT_EQ(utf8::Substr("县城生活", 1, 2), "城生");
    // Wide characters count as two columns, so 2 * 2 + 2 = 6.
    EXPECT_EQ(utf8::DisplayWidth("县城ab"), 6);
    EXPECT_EQ(utf8::StripMarkup("<color=red>好像</color>差点钱"), "好像差点钱");
    // Split keeps the empty pieces between the separators and after the last one; SplitNonEmpty
    // leaves just 1 and 2.
    EXPECT_EQ(utf8::Split("1;;2;", ";").size(), 4u);
    EXPECT_EQ(utf8::SplitNonEmpty("1;;2;", ";").size(), 2u);
    // This byte announces a three-byte sequence, but the string ends right after it.
    EXPECT_EQ(utf8::Length("\xE5"), 1) << "a truncated sequence counts once, never overruns";
}
