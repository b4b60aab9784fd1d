/*
 * Checks the date texts for a round number in two ways: through a small scene whose labels are
 * filled after one frame, and by asking a bare RoundManager for its day-count text. The scene
 * builder sets the fixture's pointers, so they stay null until a test loads scene T.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "RoundLabels.h"
#include "game/core/RoundManager.h"

using engine::GameObject;
using engine::Runtime;

namespace {

class RoundCalendarTest : public ::testing::Test {
protected:
    RoundManager* rm = nullptr;
    engine::Text *roundText = nullptr, *yearText = nullptr, *monDayText = nullptr, *animDate = nullptr,
                 *animDays = nullptr;

    void SetUp() override {
        Runtime::Reset();
        Runtime::Get().RegisterScene("T", [this](engine::Scene&) {
            RoundLabels labels;
            labels.Build();
            rm = labels.rm;
            roundText = labels.roundText;
            yearText = labels.yearText;
            monDayText = labels.monDayText;
            animDate = labels.animDate;
            animDays = labels.animDays;
        });
    }
    void TearDown() override { Runtime::Reset(); }
};

TEST_F(RoundCalendarTest, NewGameShowsFirstDayLabels) {
    ASSERT_TRUE(Runtime::Get().LoadSceneNow("T"));
    Runtime::Get().Step(1.0f / 60);
    EXPECT_EQ(roundText->text, "回合 1");
    EXPECT_EQ(yearText->text, "2024年");
    EXPECT_EQ(monDayText->text, "8月1日");
    EXPECT_EQ(animDays->text, "回县城生活的第1天");
    EXPECT_EQ(animDate->text, "8月1日");
}

TEST(RoundDayCount, CountsDaysThenMonthsAndDays) {
    struct Case {
        int round;
        const char* text;
    };
    const Case cases[] = {
        {1, "回县城生活的第1天"},         {10, "回县城生活的第28天"},      {11, "回县城生活的第1个月1天"},
        {12, "回县城生活的第1个月4天"},   {20, "回县城生活的第1个月28天"}, {21, "回县城生活的第2个月1天"},
        {121, "回县城生活的第12个月1天"},
    };
    // A round is three days and a month thirty, so round n falls on day (n - 1) * 3 + 1. Round 10
    // gives 28, still plain days; round 12 gives 34, which is one month and 4 days.
    RoundManager rm;
    for (const Case& c : cases) {
        rm.Round = c.round;
        EXPECT_EQ(rm.DayCountText(), c.text) << "round " << c.round;
    }
}

}  // namespace
