/*
 * Plays the snack counter, the running track, the shop doors and the tutoring classes by touching
 * a person and pressing an option, then compares cash, stamina, counters, spoken rows and toasts
 * with exact figures. Random outcomes are queued before the touch or press that draws them, and
 * the second draw behind an event card is queued between the first press and the choice. The table
 * loops run within one scene, so a pass writes its own starting values, then reads out the talk
 * and closes the windows before the next touch.
 */
#include <gtest/gtest.h>

#include "game/core/RoundManager.h"
#include "game/town/NPC_BoutiqueOwner.h"
#include "game/town/NPC_BuySnacks.h"
#include "game/town/NPC_CaiShiChang.h"
#include "game/town/NPC_FoodCollector.h"
#include "game/town/NPC_FuDaoBan.h"
#include "game/town/NPC_GarbageCollection.h"
#include "game/town/NPC_JiaJuShangCheng.h"
#include "game/town/NPC_Run.h"
#include "game/town/NPC_TemporaryVendors.h"
#include "town/TownPeopleFixture.h"

namespace {

// Inherited helpers do the touching and reading; this class adds the shop window, the event card's
// choices and three people looked up once. In the checks below currentA1Value is cash and
// currentA2Value is stamina.
class ShopsAndTrackTest : public TownPeopleFixture {
protected:
    void SetUp() override {
        TownPeopleFixture::SetUp();
        // Enough cash and stamina that an option is refused only where a test lowers one of them
        // on purpose. The base SetUp has to run first, because it provides values and the scene
        // the people are found in.
        values->currentA1Value = 1000;
        values->currentA2Value = 100;
        snacks = Person<NPC_BuySnacks>("NPC_BuySnacks");
        track = Person<NPC_Run>("NPC_Run");
        school = Person<NPC_FuDaoBan>("NPC_辅导班");
        // A fatal failure inside SetUp makes gtest skip the test body, so the tests can use the
        // three pointers without testing them again.
        ASSERT_TRUE(snacks && track && school);
    }
    // The window reference is tested before it is used, so a missing window counts as a closed
    // shop.
    bool ShopOpen() const { return ui->WINDOWS_8_Shop && ui->WINDOWS_8_Shop->activeSelf(); }
    // Hides the window directly instead of pressing a button in it, so the collider call has to be
    // made here as well before the next touch.
    void CloseShop() {
        if (ui->WINDOWS_8_Shop) ui->WINDOWS_8_Shop->SetActive(false);
        ui->BoolActiveNPCcollider();
    }
    // Presses a choice of the event card (1 or 2).
    void Choose(int i) {
        // Any number other than 1 picks the second button. The ASSERTs leave only this helper, not
        // the calling test, so a choice that could not be pressed also shows up in the checks that
        // follow it.
        engine::Button* b = (i == 1 ? ui->WIN14_Options1 : ui->WIN14_Options2).get();
        ASSERT_TRUE(b && b->gameObject()->activeInHierarchy());
        ASSERT_TRUE(b->Press());
        Frames(1);
    }

    // Looked up in SetUp and not owned here.
    NPC_BuySnacks* snacks = nullptr;
    NPC_Run* track = nullptr;
    NPC_FuDaoBan* school = nullptr;
};

// --- Snacks -------------------------------------------------------------------------------------

TEST_F(ShopsAndTrackTest, SnackDrawDecidesPlainWinningOrExpired) {
    // The luck draw splits at 55/56 and 85/86: 1 to 55 is a plain snack, 56 to 85 a win, 86 to 100
    // an expired one. The cases sit on both sides of each border and at the two ends.
    struct Case {
        int r;
        const char* kind;  // "plain", "win", "expired"
    };
    for (const Case c : {Case{1, "plain"}, Case{55, "plain"}, Case{56, "win"}, Case{85, "win"}, Case{86, "expired"},
                         Case{100, "expired"}}) {
        SCOPED_TRACE(c.r);
        // A snack bought in the previous pass would make this one a refusal, so the count goes
        // back to 0 along with cash and stamina.
        store->BuySnacksTimes = 0;
        values->currentA1Value = 1000;
        values->currentA2Value = 50;
        snacks->OnTouch();
        EXPECT_EQ(Title(1), "买零食\n(0/1次)");
        engine::Random::Script({0, static_cast<double>(c.r)});  // the weight "1;", then the luck
        Press(1);
        EXPECT_EQ(store->BuySnacksTimes, 1);
        const std::string kind = c.kind;
        if (kind == "plain") {
            EXPECT_FALSE(CardOpen());
            // The plain snack costs 15 and gives 20 stamina: 1000 - 15 = 985 and 50 + 20 = 70.
            EXPECT_EQ(values->currentA1Value, 985);
            EXPECT_EQ(values->currentA2Value, 70);
        } else if (kind == "win") {
            ASSERT_TRUE(CardOpen());
            EXPECT_EQ(ui->WIN14_Text->text, NPC_BuySnacks::kWinText);
            EXPECT_EQ(ui->WIN14_Image->sprite, ui->买零食中奖_结果图片);
            EXPECT_EQ(values->currentA1Value, 1000);  // nothing until the card closes
            CloseCard();
            // The win costs the same 15 but gives 30 stamina, 50 + 30 = 80, and both are booked by
            // closing the card.
            EXPECT_EQ(values->currentA1Value, 985);
            EXPECT_EQ(values->currentA2Value, 80);
        } else {
            ASSERT_TRUE(CardOpen());
            EXPECT_EQ(ui->WIN14_Text->text, NPC_BuySnacks::kExpiredText);
            EXPECT_EQ(ui->WIN14_Options1_Text->text, "与店长协商私了处理");
            EXPECT_EQ(ui->WIN14_Options2_Text->text, "直接告到工商局！");
            // Time passes first, so that a close button appearing with a delay would be caught
            // too.
            Seconds(1.1);
            EXPECT_FALSE(ui->WIN14_CloseBtn->gameObject()->activeSelf()) << "the player has to choose";
            Choose(1);
            EXPECT_FALSE(CardOpen());
            EXPECT_TRUE(Showing(20077_row));
            EXPECT_TRUE(ChanceBadge());
            ReadChain();
            // Settling with the shopkeeper leaves the player 30 up on the starting 1000, with the
            // 20 stamina of a plain snack. The figures are read after the talk has been played to
            // its end.
            EXPECT_EQ(values->currentA1Value, 1030);
            EXPECT_EQ(values->currentA2Value, 70);
        }
        CloseValueWindow();
    }
}

// Both outcomes end at 1000 + 45. Draw 1 also gives 20 stamina and leaves mood at 80; draw 2 gives
// no stamina and takes 3 mood, 80 - 3 = 77.
TEST_F(ShopsAndTrackTest, ReportingTheExpiredSnackPaysFortyFiveEitherWay) {
    struct Case {
        int r2;
        DialogRow row;
        int stamina, mood;
    };
    for (const Case c : {Case{1, 20079_row, 70, 80}, Case{2, 20081_row, 50, 77}}) {
        SCOPED_TRACE(c.r2);
        store->BuySnacksTimes = 0;
        values->currentA1Value = 1000;
        values->currentA2Value = 50;
        values->currentA4Value = 80;
        snacks->OnTouch();
        // 90 lies in the expired range of 86 to 100, so the press brings up the card with the two
        // choices.
        engine::Random::Script({0, 90});
        Press(1);
        // Reporting draws again, so this value is queued after the first press has used its own
        // two and before the choice is made.
        engine::Random::Script({static_cast<double>(c.r2)});
        Choose(2);
        EXPECT_TRUE(Showing(c.row));
        ReadChain();
        EXPECT_EQ(values->currentA1Value, 1045);
        EXPECT_EQ(values->currentA2Value, c.stamina);
        EXPECT_EQ(values->currentA4Value, c.mood);
        CloseValueWindow();
    }
}

TEST_F(ShopsAndTrackTest, SnackRefusalsAndTheNewSnack) {
    // One short of the price of 15. The refusal must leave the count at 0, or the round's snack
    // would be lost without a purchase.
    values->currentA1Value = 14;
    snacks->OnTouch();
    Press(1);
    EXPECT_TRUE(ToastShown("钱不够了"));
    EXPECT_EQ(store->BuySnacksTimes, 0);
    // Lets the toast run out, so the next toast check cannot be answered by this one.
    Seconds(7);

    // A second snack is refused whatever the cash, the count test first.
    store->BuySnacksTimes = 1;
    values->currentA1Value = 5;
    snacks->OnTouch();
    Press(1);
    EXPECT_TRUE(ToastShown("还是不要吃这么多零食为好,不健康"));
    Seconds(7);

    // While random event 5 is on: the new snack at 10.
    RoundManager::Instance()->回合数相关变量集中更新();
    // The round update reopens the counter; without it the count of 1 set above would refuse the
    // new snack.
    EXPECT_EQ(store->BuySnacksTimes, 0);
    story->RandomEvent5Time = 1;
    // Exactly the price, so the purchase must pass and leave 0. Stamina goes from 50 to 78, a gain
    // of 28 against the usual 20.
    values->currentA1Value = 10;
    values->currentA2Value = 50;
    snacks->OnTouch();
    EXPECT_EQ(Title(1), "新品零食\n(0/1次)");
    Press(1);
    EXPECT_EQ(values->currentA1Value, 0);
    EXPECT_EQ(values->currentA2Value, 78);
    EXPECT_EQ(store->BuySnacksTimes, 1);
}

// --- Running ------------------------------------------------------------------------------------

TEST_F(ShopsAndTrackTest, RunningCostsAndGainsByShoeLevel) {
    // Columns are the shoe level, the option pressed, the stamina it costs, the constitution it
    // gains and the row spoken.
    struct Case {
        int shoes, option, stamina, constitution;
        DialogRow row;
    };
    // A shoe level takes 5 off the cost of options 2 and 3 and adds 10 to their gain: the jog goes
    // 25, 20, 15 in cost and 10, 20, 30 in gain. The walk stays at 10 and 10, and the row depends
    // on the option alone.
    const Case cases[] = {
        {0, 1, 10, 10, 101020_row}, {0, 2, 25, 10, 101022_row}, {0, 3, 35, 20, 101024_row},
        {1, 1, 10, 10, 101020_row}, {1, 2, 20, 20, 101022_row}, {1, 3, 30, 30, 101024_row},
        {2, 1, 10, 10, 101020_row}, {2, 2, 15, 30, 101022_row}, {2, 3, 25, 40, 101024_row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shoes) + "/" + std::to_string(c.option));
        store->跑鞋等级 = c.shoes;
        values->currentA2Value = 100;
        // Starting from 0 makes the value after the run equal to the gain.
        values->currentC2Value = 0;
        track->OnTouch();
        ASSERT_EQ(ShownOptions(), 3);
        EXPECT_EQ(Title(c.option), c.option == 1 ? "走两圈" : c.option == 2 ? "适度慢跑" : "跑3000米");
        // Draw 0 is a run without dizziness; the dizzy outcome is scripted with 3 in the card test
        // further down.
        engine::Random::Script({0});
        Press(c.option);
        EXPECT_EQ(values->currentA2Value, 100 - c.stamina);
        EXPECT_EQ(values->currentC2Value, c.constitution);
        EXPECT_TRUE(Showing(c.row));
        EXPECT_FALSE(ChanceBadge());
        ReadChain();
        CloseValueWindow();
    }
}

// Stamina equal to the cost is enough and one less is not: without better shoes the jog costs 25,
// so 25 runs and 24 is refused. At shoe level 2 the same edge moves down to 15 and 14.
TEST_F(ShopsAndTrackTest, StaminaEdgesOfTheRuns) {
    struct Case {
        int shoes, option, stamina;
        bool runs;
    };
    for (const Case c : {Case{0, 2, 24, false}, Case{0, 2, 25, true}, Case{2, 2, 15, true}, Case{2, 2, 14, false},
                         Case{0, 1, 9, false}, Case{0, 1, 10, true}, Case{1, 3, 29, false}}) {
        SCOPED_TRACE(std::to_string(c.shoes) + "/" + std::to_string(c.option) + "/" + std::to_string(c.stamina));
        store->跑鞋等级 = c.shoes;
        values->currentA2Value = c.stamina;
        track->OnTouch();
        engine::Random::Script({0});
        Press(c.option);
        if (c.runs) {
            EXPECT_LT(values->currentA2Value, c.stamina);
        } else {
            // The walk has a refusal text of its own, while the jog and the long run share one. A
            // refusal costs nothing.
            EXPECT_TRUE(ToastShown(c.option == 1 ? "有点累了，不走了" : "体力不支了"));
            EXPECT_EQ(values->currentA2Value, c.stamina);
        }
        ReadChain();
        CloseValueWindow();
        Seconds(7);
    }
}

// Dizziness stops the run with a card, and a second draw decides how the choice turns out. Running
// on is fine up to 85 and sprains the foot from 86; resting costs the full stamina up to 25 and 5
// less from 26.
TEST_F(ShopsAndTrackTest, DizzinessCardsByRunAndChoice) {
    struct Case {
        int option;  // 2 jog, 3 run
        int choice;  // 1 run on, 2 rest
        int r;
        int stamina, constitution;
        DialogRow row;
        bool sprain;
    };
    // Shoe level 1: jog 20 (rest 15), gain 17; run 30 (rest 25), gain 30.
    const Case cases[] = {
        {2, 1, 85, 20, 17, 100026_row, false}, {2, 1, 86, 20, 17, 100028_row, true},
        {2, 2, 25, 20, 17, 100030_row, false}, {2, 2, 26, 15, 17, 100032_row, false},
        {3, 1, 1, 30, 30, 100026_row, false},  {3, 1, 100, 30, 30, 100028_row, true},
        {3, 2, 1, 30, 30, 100030_row, false},  {3, 2, 100, 25, 30, 100032_row, false},
    };
    store->跑鞋等级 = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.choice) + "/" + std::to_string(c.r));
        // A sprain left over from the previous case would bar this run before the card could
        // appear.
        store->跑步崴脚 = 0;
        values->currentA2Value = 100;
        values->currentC2Value = 0;
        track->OnTouch();
        engine::Random::Script({3});  // the dizziness of "1;1;1;2;2;"
        Press(c.option);
        ASSERT_TRUE(CardOpen());
        EXPECT_EQ(ui->WIN14_Text->text, NPC_Run::kDizzyText);
        // The run is not charged while the card is open; the cost is booked once a choice is made.
        EXPECT_EQ(values->currentA2Value, 100);
        engine::Random::Script({static_cast<double>(c.r)});
        Choose(c.choice);
        EXPECT_FALSE(CardOpen());
        // Resting from a jog with draw 26 costs 15, so 100 becomes 85; with draw 25 it costs the
        // full 20 and leaves 80.
        EXPECT_EQ(values->currentA2Value, 100 - c.stamina);
        EXPECT_EQ(values->currentC2Value, c.constitution);
        EXPECT_EQ(store->跑步崴脚, c.sprain ? 2 : 0);
        EXPECT_TRUE(Showing(c.row));
        EXPECT_TRUE(ChanceBadge());
        ReadChain();
        CloseValueWindow();
    }
}

// The counter starts at 2 and the update at the end of a pass takes one off: passes 0 and 1 see 2
// and 1 and are barred, pass 2 sees 0 and runs. The third update finds 0 and must leave it there
// rather than go negative.
TEST_F(ShopsAndTrackTest, ASprainBarsTheRunsForTwoRoundUpdatesButNotTheWalk) {
    store->跑步崴脚 = 2;
    for (int update = 0; update < 3; ++update) {
        SCOPED_TRACE(update);
        const bool barred = update < 2;
        for (int option : {2, 3}) {
            values->currentA2Value = 100;
            track->OnTouch();
            engine::Random::Script({0});
            Press(option);
            if (barred) {
                EXPECT_TRUE(ToastShown("脚还没完全恢复,不宜跑步"));
                EXPECT_EQ(values->currentA2Value, 100);
            } else {
                EXPECT_LT(values->currentA2Value, 100);
            }
            ReadChain();
            CloseValueWindow();
            Seconds(7);
        }
        values->currentA2Value = 100;
        track->OnTouch();
        Press(1);
        EXPECT_EQ(values->currentA2Value, 90) << "the walk stays open";
        ReadChain();
        CloseValueWindow();
        RoundManager::Instance()->回合数相关变量集中更新();
    }
    EXPECT_EQ(store->跑步崴脚, 0);
}

// --- Shop entrances -----------------------------------------------------------------------------

TEST_F(ShopsAndTrackTest, ShopDoorsIntroduceThenOpen) {
    // One row describes a shop keeper: the counter of first talks as a member pointer, the
    // introduction, whether the shop opens right after it, and what a later touch says.
    struct Case {
        const char* name;
        int A2_SceneObjectManager::*flag;
        DialogRow intro;
        bool opensAfterIntro;
        DialogRow laterRow;  // 0: opens at once
        const char* task;    // advanced on every touch
    };
    const Case cases[] = {
        {"NPC_BoutiqueOwner", &A2_SceneObjectManager::礼品店首次对话, 1142001_row, true, DialogRow::FromData(0), "999022"},
        {"NPC_菜市", &A2_SceneObjectManager::菜市首次对话, 1160001_row, true, DialogRow::FromData(0), nullptr},
        {"NPC_家居商城", &A2_SceneObjectManager::首次家居商城对话, 1144001_row, true, DialogRow::FromData(0), "999021"},
        {"NPC_TemporaryVendors", &A2_SceneObjectManager::临时商人首次对话, 1143001_row, false, 100036_row, "999020"},
        {"NPC_废品回收", &A2_SceneObjectManager::垃圾回收首次对话, 1202001_row, false, 1203001_row, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.task) TakeTask(c.task);
        // The five keepers are separate component types, so the lookup tries them in turn and
        // touches the one the object carries. Its ASSERT returns from the lambda only, and a
        // missing person then fails the checks after the call as well.
        auto touch = [&] {
            engine::GameObject* o = MapsSwitchManager::Instance()->Market->FindChild(c.name);
            ASSERT_NE(o, nullptr);
            if (auto* p = o->GetComponent<NPC_BoutiqueOwner>()) p->OnTouch();
            if (auto* p = o->GetComponent<NPC_CaiShiChang>()) p->OnTouch();
            if (auto* p = o->GetComponent<NPC_JiaJuShangCheng>()) p->OnTouch();
            if (auto* p = o->GetComponent<NPC_TemporaryVendors>()) p->OnTouch();
            if (auto* p = o->GetComponent<NPC_GarbageCollection>()) p->OnTouch();
        };
        touch();
        // The flag is already counted when the introduction starts, not when it has been read.
        EXPECT_EQ(store->*c.flag, 1);
        EXPECT_TRUE(Showing(c.intro));
        if (c.task) {
            EXPECT_EQ(TaskProgress(c.task), -1) << "the first touch counts too";
        }
        ReadChain();
        EXPECT_EQ(ShopOpen(), c.opensAfterIntro);
        CloseShop();

        // Queued for the second touch, ahead of a possible draw for what the keeper says.
        engine::Random::Script({0});
        touch();
        // Keepers with a later row must hold the shop back until that row has been read; the
        // others open it on the touch itself without talking.
        if (c.laterRow.id != 0) {
            EXPECT_TRUE(Showing(c.laterRow));
            EXPECT_FALSE(ShopOpen());
            ReadChain();
        } else {
            EXPECT_FALSE(TalkOpen());
        }
        EXPECT_TRUE(ShopOpen());
        CloseShop();
        CloseValueWindow();
    }
}

// Reads the configured distance from the scene object; the player is not moved.
TEST_F(ShopsAndTrackTest, TemporaryVendorAnswersOnlyWithinTwoAndAHalf) {
    auto* vendor = MapsSwitchManager::Instance()->Market->FindChild("NPC_TemporaryVendors")->GetComponent<NPC_TemporaryVendors>();
    EXPECT_FLOAT_EQ(vendor->activationDistance, 2.5f);
}

// The first touch during the event chains two talks, the introduction and then the price talk, and
// the shop opens after the second.
TEST_F(ShopsAndTrackTest, BuyerDuringRandomEventFourteenTalksPricesUpThenOpens) {
    auto* buyer = MapsSwitchManager::Instance()->Market->FindChild("NPC_FoodCollector")->GetComponent<NPC_FoodCollector>();
    ASSERT_NE(buyer, nullptr);
    TakeTask("999019");
    story->RandomEvent14Time = 1;
    buyer->OnTouch();
    EXPECT_TRUE(Showing(1141001_row));
    // Steps through the introduction by hand to stop on the first row of the price talk. The limit
    // of five presses ends the loop if that row never comes, and the checks below then fail
    // instead of the test hanging.
    for (int i = 0; i < 5 && TalkOpen() && !Showing(1021001_row); ++i) {
        Seconds(5);
        dm->Next->Press();
        Frames(1);
    }
    // The introduction's end counts the flag up and brings the price talk.
    EXPECT_EQ(store->蔬果收购商首次对话, 1);
    EXPECT_TRUE(Showing(1021001_row));
    EXPECT_FALSE(ShopOpen());
    ReadChain();
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(TaskProgress("999019"), -1);
    CloseShop();

    // The introduction is behind us now, so with the event at any value but 1 there is nothing
    // left to say; 0 and 2 check both sides.
    for (int event : {0, 2}) {
        SCOPED_TRACE(event);
        story->RandomEvent14Time = event;
        buyer->OnTouch();
        EXPECT_FALSE(TalkOpen());
        EXPECT_TRUE(ShopOpen());
        CloseShop();
    }
}

// --- Tutoring -----------------------------------------------------------------------------------

TEST(TutoringPrices, SequencesFromTheirStartingPrices) {
    // NextPrice is static, so the price rule is tested without a scene.
    struct Case {
        int start;
        std::vector<int> paid;
    };
    // The figures fit price times 1.1 to the power of the class number, plus 100, rounded and
    // capped at 8000. From 100: 100 x 1.1 + 100 = 210, then 210 x 1.21 + 100 = 354. A start of 0
    // still rises, to 100 and then 221.
    const Case cases[] = {
        {100, {100, 210, 354, 571, 936, 1607, 2947, 5843, 8000, 8000}},
        {300, {300, 430, 620, 925, 1454, 2442, 4426, 8000, 8000}},
        {0, {0, 100, 221}},
        {7999, {7999, 8000, 8000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        int price = c.start;
        for (size_t i = 0; i < c.paid.size(); ++i) {
            EXPECT_EQ(price, c.paid[i]) << "class " << i + 1;
            // The class number counts from 1, so the first raise uses a single factor of 1.1.
            price = NPC_FuDaoBan::NextPrice(1.1f, price, static_cast<int>(i) + 1);
        }
    }
}

TEST_F(ShopsAndTrackTest, TutoringClassesThroughTheWindow) {
    school->OnTouch();
    EXPECT_TRUE(Showing(1145001_row));
    ReadChain();
    ASSERT_EQ(ShownOptions(), 3);
    EXPECT_EQ(Title(1), "美术课");
    EXPECT_EQ(Title(2), "考公辅导班");
    EXPECT_EQ(Title(3), "种植辅导班");
    // The starting prices of a new game, set once by the town.
    EXPECT_EQ(store->美术课价格, 300);
    EXPECT_EQ(store->考公辅导班价格, 300);
    EXPECT_EQ(store->种植辅导班价格, 100);
    // Leaves without choosing, so no class has been paid for when the values are set below.
    NPC_Manager::Instance()->CloseWindow2();

    // Exactly the price in cash passes and leaves 0; the other classes keep their price and count.
    store->美术课价格 = 300;
    store->考公辅导班价格 = 500;
    values->currentA1Value = 300;
    // Also exactly what a class costs, so cash and stamina both land on 0.
    values->currentA2Value = 15;
    school->OnTouch();
    EXPECT_FALSE(TalkOpen());
    Press(1);
    EXPECT_EQ(values->currentA1Value, 0);
    EXPECT_EQ(values->currentA2Value, 0);
    EXPECT_EQ(store->辅导班美术课交互次数, 1);
    // First class from 300: 300 x 1.1 + 100 = 430.
    EXPECT_EQ(store->美术课价格, 430);
    EXPECT_EQ(store->考公辅导班价格, 500);
    EXPECT_EQ(store->辅导班考公课交互次数, 0);
    EXPECT_TRUE(Showing(1106001_row));
    ReadChain();
    CloseValueWindow();

    // Cash first: short of both shows only the cash toast; stamina 14 refuses.
    values->currentA1Value = 10;
    values->currentA2Value = 10;
    school->OnTouch();
    Press(2);
    EXPECT_TRUE(ToastShown("算了,现在手头太紧了"));
    Seconds(7);
    values->currentA1Value = 10000;
    // One below the 15 a class takes, with ample cash, so that stamina is the only reason left to
    // refuse.
    values->currentA2Value = 14;
    school->OnTouch();
    Press(2);
    EXPECT_TRUE(ToastShown("你太累了,这个状态去辅导班属于是钱多白给了"));
    EXPECT_EQ(store->辅导班考公课交互次数, 0);
}

// The first pass takes the count from 34 to 35 and the second must leave it at 35. The class can
// still be bought at that point: both passes pay the capped 8000 out of 10000.
TEST_F(ShopsAndTrackTest, TutoringCountStopsAtThirtyFiveAndThePriceAtTheCeiling) {
    // Marks the introduction as heard, so the touch goes straight to the options.
    store->辅导班首次对话 = 1;
    store->辅导班种植课交互次数 = 34;
    store->种植辅导班价格 = 8000;
    for (int i = 0; i < 2; ++i) {
        values->currentA1Value = 10000;
        values->currentA2Value = 100;
        school->OnTouch();
        Press(3);
        EXPECT_EQ(values->currentA1Value, 2000);
        EXPECT_EQ(store->辅导班种植课交互次数, 35);
        EXPECT_EQ(store->种植辅导班价格, 8000);
        ReadChain();
        CloseValueWindow();
    }
}

}  // namespace
