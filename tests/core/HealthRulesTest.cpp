/*
 * Pins down how health, mood and illness act on each other in the value manager that HealthFixture
 * supplies. Tests write the current values and the illness tier straight into vm, queue the random
 * draws they expect, then call either the illness check or ChangeValue for A3. Results are read
 * back from vm, from the badge, popup and warning objects, and from the dialog index. Scripted
 * draws are shared engine state, so tests also check how many are left over.
 */
#include <string>

#include "core/HealthFixture.h"
#include "engine/Utf8.h"

namespace {

using HealthRulesTest = HealthFixture;

TEST_F(HealthRulesTest, IllnessTiersWithScriptedDraws) {
    // The draw doubles as the expected illness code, and its tens digit is the tier reached: draw
    // 21 from tier 1 gives tier 2 and code 21.
    struct Case {
        int tierBefore;
        int draw;
        int tier;
        const char* name;
        int maxStamina, maxMood;
    };
    const Case cases[] = {
        {0, 10, 1, "头晕", 100, 90},   {0, 11, 1, "轻微感冒", 93, 93},  {0, 12, 1, "疲劳乏力", 90, 100},
        {1, 20, 2, "重感冒", 100, 80}, {1, 21, 2, "反胃呕吐", 80, 100}, {1, 22, 2, "口干舌燥", 85, 85},
        {2, 30, 3, "发高烧", 65, 100}, {2, 31, 3, "重度腹疼", 77, 77},  {2, 32, 3, "腹泻脱水", 100, 65},
    };
    // The same vm runs through the whole table, so the maxima must be set afresh by each illness
    // and not stack: mood maximum 93 after draw 11 is back at 100 after draw 12.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vm->健康状态 = c.tierBefore;
        vm->currentA3Value = 55;
        // Mood 60 is the lowest value that costs no stamina, which keeps the low mood rule out of
        // this test.
        vm->currentA4Value = 60;
        // The previous case left the badge and the popup showing; hiding them first means the
        // later checks can only pass if this call shows them.
        healthBadge->SetActive(false);
        ui->得病弹窗->SetActive(false);
        engine::Random::Script({static_cast<double>(c.draw)});
        vm->判断并生效得病和心情不好的状态();
        EXPECT_EQ(vm->健康状态, c.tier);
        EXPECT_EQ(vm->得什么病, c.draw);
        EXPECT_EQ(vm->maxA2Value, c.maxStamina);
        EXPECT_EQ(vm->maxA4Value, c.maxMood);
        EXPECT_TRUE(healthBadge->activeSelf());
        EXPECT_TRUE(ui->得病弹窗->activeSelf());
        EXPECT_TRUE(engine::utf8::Contains(healthBadgeText->text, c.name)) << healthBadgeText->text;
        EXPECT_FALSE(ui->得病弹窗文本->text.empty());
        EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    }
}

// At tier 3 with health 59 the check must neither cure nor redraw. The scripted 30 is bait: it has
// to be left unused, and is cleared at the end so that it cannot feed a later draw.
TEST_F(HealthRulesTest, SevereIllnessStaysWhileHealthIsLow) {
    vm->健康状态 = 3;
    vm->得什么病 = 31;
    vm->currentA3Value = 59;
    engine::Random::Script({30});
    vm->判断并生效得病和心情不好的状态();
    EXPECT_EQ(vm->健康状态, 3);
    EXPECT_EQ(vm->得什么病, 31);
    EXPECT_EQ(engine::Random::ScriptedLeft(), 1u) << "no new illness is drawn";
    engine::Random::ClearScript();
}

// Recovery goes by the stored illness code, so a badge whose text is stale or blank (a scene that
// lost it, a load that did not restore it) still lifts the lowered maxima.
TEST_F(HealthRulesTest, RecoveryRestoresMaximaWhateverTheBadgeShows) {
    for (const char* badge : {"<color=#EF87FF>口干舌燥:\n最大体力降低14%\n最大心情降低14%", "", "健康"}) {
        SCOPED_TRACE(badge);
        vm->健康状态 = 2;
        vm->得什么病 = 22;
        vm->得病效果生效函数("得病", "口干舌燥");
        // Stops here if the illness did not lower the maximum, since finding 100 after the
        // recovery would then prove nothing.
        ASSERT_EQ(vm->maxA2Value, 85);
        healthBadgeText->text = badge;
        healthBadge->SetActive(true);
        vm->currentA3Value = 65;
        vm->判断并生效得病和心情不好的状态();
        EXPECT_EQ(vm->健康状态, 0);
        EXPECT_EQ(vm->得什么病, 0);
        EXPECT_EQ(vm->maxA2Value, 100);
        EXPECT_EQ(vm->maxA4Value, 100);
        EXPECT_FALSE(healthBadge->activeSelf());
    }
}

// The costly rows fit a loss of 90 minus mood: mood 59 costs 31 (100 to 69) and mood 0 costs 90
// (100 to 10). Mood 60 costs nothing. An open talk window suppresses only the dialog row, not the
// loss.
TEST_F(HealthRulesTest, LowMoodCostsStaminaAndTalksUnlessTheTalkWindowIsOpen) {
    struct Case {
        int mood;
        bool talkOpen;
        int stamina;
        int row;
    };
    const Case cases[] = {
        {60, false, 100, 0}, {59, false, 69, 1224001}, {59, true, 69, 0}, {0, false, 10, 1224001}};
    for (const Case& c : cases) {
        vm->currentA2Value = 100;
        vm->currentA4Value = c.mood;
        vm->currentA3Value = 80;
        talkWindow->SetActive(c.talkOpen);
        DialogManager::Instance()->dialogIndex = 0;
        vm->判断并生效得病和心情不好的状态();
        EXPECT_EQ(vm->currentA2Value, c.stamina) << "mood " << c.mood;
        EXPECT_EQ(DialogManager::Instance()->dialogIndex, c.row)
            << "mood " << c.mood << " talk " << c.talkOpen;
    }
}

TEST_F(HealthRulesTest, HealthChangesWithMoodLossBlockAndWarnings) {
    struct Case {
        const char* what;
        int health, mood, tier, change;
        int after;
        bool badge, warning;
    };
    const Case cases[] = {
        {"plain loss", 50, 70, 0, -5, 45, true, false},
        {"low mood adds a loss", 50, 25, 0, -5, 40, true, false},
        {"warning below forty", 45, 80, 0, -10, 35, true, true},
        {"gain capped at the maximum", 95, 80, 0, 10, 100, false, false},
        {"severe illness blocks a gain", 40, 80, 3, 30, 40, true, false},
        {"severe illness still loses", 50, 80, 3, -5, 45, true, false},
        {"severe illness ignores low mood", 50, 20, 3, -5, 45, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vm->currentA3Value = c.health;
        vm->currentA4Value = c.mood;
        vm->健康状态 = c.tier;
        // The badge starts visible only for tier 3, so in the other rows a visible badge must come
        // from ChangeValue itself.
        healthBadge->SetActive(c.tier == 3);
        warningPanel->SetActive(false);
        vm->ChangeValue("WIN2", "A3", c.change);
        EXPECT_EQ(vm->currentA3Value, c.after);
        EXPECT_EQ(healthBadge->activeSelf(), c.badge);
        EXPECT_EQ(warningPanel->activeSelf(), c.warning);
        if (c.warning) {
            EXPECT_EQ(warningText->text, "注意，你的身体状况很差,低概率患重病直接结束游戏");
        }
        // The lowest result in the table is 35, above the 30 at which the ending roll begins.
        EXPECT_FALSE(EndingStarted());
    }
}

// A draw of 0 ends the game, and the missing rows use health minus one, 24 at health 25 and 2 at
// health 3. Health means the value after the change. A draw of -1 marks rows where nothing is
// scripted.
TEST_F(HealthRulesTest, HealthEndingOddsFollowLowHealth) {
    struct Case {
        const char* what;
        int health, change;
        double draw;
        bool ending;
    };
    const Case cases[] = {
        {"health 25 misses", 35, -10, 24, false},
        {"health 25 hits", 35, -10, 0, true},
        {"health 3 misses", 8, -5, 2, false},
        {"health 3 hits", 8, -5, 0, true},
        {"health 1 always ends", 2, -1, 0, true},
        {"a gain at low health rolls too", 20, 1, 0, true},
        {"health 0 ends without a draw", 3, -5, -1, true},
        {"health 31 is safe", 41, -10, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();  // a fresh scene per case
        SetUp();
        vm->currentA3Value = c.health;
        vm->currentA4Value = 80;
        if (c.draw >= 0) engine::Random::Script({c.draw});
        vm->ChangeValue("WIN2", "A3", c.change);
        EXPECT_EQ(EndingStarted(), c.ending);
        EXPECT_EQ(engine::Random::ScriptedLeft(), 0u) << "one draw per change at health 30 or less";
    }
}

// Code 20 rebuilds the text from the stored illness; code 0 means no illness and leaves the text
// as it was.
TEST_F(HealthRulesTest, BadgeTextRestoredAtFirstFrame) {
    vm->得什么病 = 20;
    healthBadgeText->text = "";
    vm->初始化生病状态提示();
    EXPECT_EQ(healthBadgeText->text, "<color=#EF87FF>重感冒:\n最大心情降低20%");
    vm->得什么病 = 0;
    healthBadgeText->text = "旧";
    vm->初始化生病状态提示();
    EXPECT_EQ(healthBadgeText->text, "旧");
}

}  // namespace
