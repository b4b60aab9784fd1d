/*
 * Exercises the ball games, rest spots, snack counters and errand givers through one sequence:
 * touch the person, read out the first talk, script the outcome, press the option, then compare
 * values, rows and toasts. The once-a-round limits are store counters that last from one press to
 * the next, so a test runs the round update when it needs them open again. Achievement and item
 * counts are compared with a figure taken at the start, so the tests do not depend on where a new
 * game begins.
 */
#include <gtest/gtest.h>

#include "game/careers/ComputerPanelManager.h"
#include "game/core/RoundManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/town/NPC_BuySnacks.h"
#include "game/town/NPC_GovernmentLady.h"
#include "game/town/NPC_GuanLiYuan.h"
#include "game/town/NPC_ImportantCustomers.h"
#include "game/town/NPC_Lanqiu.h"
#include "game/town/NPC_LittleBoy.h"
#include "game/town/NPC_Linwanjing.h"
#include "game/town/NPC_MovingBricksWorker.h"
#include "game/town/NPC_Pingpangqiu.h"
#include "game/town/NPC_QiantaiWorker.h"
#include "game/town/NPC_Shuanggang.h"
#include "game/town/NPC_TeachingOffice.h"
#include "game/town/NPC_TemperamentUncle.h"
#include "game/town/NPC_Xiaomaibu.h"
#include "game/town/NPC_Xiuxianyi.h"
#include "game/town/NPC_Yumaoqiu.h"
#include "town/TownPeopleFixture.h"

namespace {

using engine::GameObject;

// People are found by object name at the moment of the touch, so a test needs no pointer to them
// and can name them in its tables.
class SportsAndErrandsTest : public TownPeopleFixture {
protected:
    void SetUp() override {
        TownPeopleFixture::SetUp();
        values->currentA1Value = 1000;
        values->currentA2Value = 100;
    }
    // Looks through the places in the order of kPlaceFields and touches the first object with that
    // name. A failed ASSERT leaves only this helper, so the caller carries on.
    void Touch(const char* name) {
        GameObject* o = nullptr;
        MapsSwitchManager* maps = MapsSwitchManager::Instance();
        // Places that are not set are skipped, and once a person is found the remaining places are
        // not searched.
        for (auto field : MapsSwitchManager::kPlaceFields)
            if (GameObject* place = (maps->*field).get())
                if (!o) o = place->FindChild(name);
        ASSERT_NE(o, nullptr) << name;
        // The chain stops at the first type that reports a touch. A person of a new type has to be
        // added here, or the ASSERT below fails for that name.
        const bool touched = TouchAs<NPC_Lanqiu>(o) || TouchAs<NPC_Pingpangqiu>(o) || TouchAs<NPC_Yumaoqiu>(o) ||
                             TouchAs<NPC_TemperamentUncle>(o) || TouchAs<NPC_Xiaomaibu>(o) ||
                             TouchAs<NPC_TeachingOffice>(o) || TouchAs<NPC_Shuanggang>(o) || TouchAs<NPC_Xiuxianyi>(o) ||
                             TouchAs<NPC_ImportantCustomers>(o) || TouchAs<NPC_LittleBoy>(o) ||
                             TouchAs<NPC_GovernmentLady>(o) || TouchAs<NPC_MovingBricksWorker>(o) ||
                             TouchAs<NPC_Linwanjing>(o) || TouchAs<NPC_QiantaiWorker>(o) || TouchAs<NPC_BuySnacks>(o) ||
                             TouchAs<NPC_GuanLiYuan>(o);
        ASSERT_TRUE(touched) << name;
    }
    // Touches, reads what is said first, presses option `i` with the outcome drawn as `draws`.
    void Play(const char* name, int option, std::vector<double> draws) {
        Touch(name);
        ReadChain();
        // Cleared after the talk has been read, so that no earlier leftover stands in front of the
        // draws meant for the press.
        engine::Random::ClearScript();
        for (double d : draws) engine::Random::PushScripted(d);
        Press(option);
        // A refused press may leave its draws unused; dropping them keeps them out of the next
        // touch.
        engine::Random::ClearScript();
    }
    // Brings the scene back to rest between games: the talk read, the value window closed and
    // seven seconds for a toast to go.
    void Done() {
        ReadChain();
        CloseValueWindow();
        Seconds(7);
    }
    static int Achievement(int id) { return AchievementProgress(id); }
};

// One option each, pressed with a scripted outcome: what it changes and which row it plays.
struct OptionCase {
    // Label for the failure trace only. The three d fields are changes against the starting values
    // the test sets, not end values, and a row with id 0 stands for an option that says nothing.
    const char* name;
    const char* person;
    // May be null, for people whose options need no preparation.
    std::function<void(SportsAndErrandsTest&)> setup;
    int option;
    double draw;
    const char* title;
    int dCash, dStamina, dCharm;
    DialogRow row;
    bool chance;
};

// One loop plays the whole table, so a new option needs a row rather than a new test.
TEST_F(SportsAndErrandsTest, OptionTables) {
    // Returns a function that sets the three favours when its case is run. The numbers are
    // captured by value, because the table keeps the functions after this call has returned.
    auto favour = [](int he, int xiaohua, int aiwei) {
        return [=](SportsAndErrandsTest&) {
            ValueManager* v = ValueManager::Instance();
            v->HetongxueFavorability = he;
            v->XiaohuaFavorability = xiaohua;
            v->AiweiFavorability = aiwei;
        };
    };
    auto art = [](int b1) { return [=](SportsAndErrandsTest&) { ValueManager::Instance()->currentB1Value = b1; }; };
    const OptionCase cases[] = {
        {"篮球 赢", "NPC_篮球", favour(0, 0, 0), 1, 0, "与路人打篮球", 0, -15, 10, 1068001_row, false},
        {"篮球 输", "NPC_篮球", favour(0, 0, 0), 1, 7, "与路人打篮球", 0, -15, 10, 1069001_row, true},
        {"篮球 何同学 赢", "NPC_篮球", favour(5, 0, 0), 2, 0, "与何同学打篮球\n(0/1次)", 0, -15, 10, 1070001_row, false},
        {"篮球 何同学 输", "NPC_篮球", favour(5, 0, 0), 2, 8, "与何同学打篮球\n(0/1次)", 0, 0, -3, 1071001_row, true},
        {"乒乓 赢", "NPC_乒乓球", favour(0, 0, 0), 1, 0, "与路人打乒乓球", 0, -12, 10, 1072001_row, false},
        {"乒乓 输", "NPC_乒乓球", favour(0, 0, 0), 1, 4, "与路人打乒乓球", 0, -12, 10, 1073001_row, true},
        {"乒乓 何同学 输", "NPC_乒乓球",
         [favour](SportsAndErrandsTest& t) {
             // Draw 8 can lose only while he is away from school; with his school spot active the
             // game has a winning outcome alone, as a separate test below shows.
             favour(5, 0, 0)(t);
             (void)t;
             A2_SceneObjectManager::Instance()->_NPC_何同学_学校->SetActive(false);  // not at school this round
         },
         2, 8, "与何同学打乒乓球\n(0/1次)", 0, 0, 0, 1075001_row, true},
        {"羽毛球 路人", "NPC_羽毛球", favour(0, 0, 0), 1, 0, "打羽毛球（与路人）", 0, -15, 10, 1060001_row, false},
        {"羽毛球 路人 输", "NPC_羽毛球", favour(0, 0, 0), 1, 6, "打羽毛球（与路人）", 0, -15, 0, 1061001_row, true},
        {"羽毛球 小花", "NPC_羽毛球", favour(0, 5, 0), 2, 0, "打羽毛球（与小花）\n(0/1次)", 0, -15, 10, 1062001_row, false},
        {"羽毛球 艾薇 输", "NPC_羽毛球", favour(0, 0, 5), 3, 8, "打羽毛球（与艾薇）\n(0/1次)", 0, 0, 0, 1065001_row, true},
        {"大叔 1", "NPC_气质大叔", nullptr, 1, 0, "一起踢球\n( 0/1 次)", 0, -10, 10, 1156001_row, false},
        {"大叔 3", "NPC_气质大叔", nullptr, 1, 6, "一起踢球\n( 0/1 次)", 0, -10, 10, 1158001_row, false},
        {"双杠 休息", "NPC_双杠", nullptr, 1, 0, "坐上去休息会\n(0/1次)", 0, 10, 0, 1066001_row, false},
        {"双杠 被赶", "NPC_双杠", nullptr, 1, 4, "坐上去休息会\n(0/1次)", 0, 0, 0, 1067001_row, true},
        {"休闲椅", "NPC_休闲椅", nullptr, 1, 0, "休息\n(0/1次)", 0, 10, 0, 1218001_row, false},
        {"大客户 好", "NPC_大客户", art(500), 1, 0, "帮助\n（ 0/1次 ）", 200, -10, 0, 1120001_row, true},
        {"大客户 常", "NPC_大客户", art(500), 1, 1, "帮助\n（ 0/1次 ）", 70, -10, 0, 1121001_row, false},
        {"小孩 聊", "NPC_隔壁小孩", nullptr, 1, 0, "尝试交流\n（ 0/1次 ）", 0, -5, 10, 1117001_row, false},
        {"奶奶 名声", "NPC_老奶奶", nullptr, 1, 0, "帮助她\n（ 0/1次 ）", 0, -5, 10, 1124001_row, false},
        {"奶奶 平常", "NPC_老奶奶", nullptr, 1, 8, "帮助她\n（ 0/1次 ）", 0, -5, 10, 1125001_row, false},
        {"小卖部 零食", "NPC_小卖部", nullptr, 1, 0, "买零食\n(0/1次)", -15, 20, 0, DialogRow::FromData(0), false},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopens the once-a-round options, which the titles with 0/1 in them rely on. The setup
        // follows the update, so the values it writes are the ones the touch sees.
        RoundManager::Instance()->回合数相关变量集中更新();
        if (c.setup) c.setup(*this);
        values->currentA1Value = 1000;
        values->currentA2Value = 50;
        // Starting above 0 leaves room for the lost game that takes 3 charm: 10 - 3 = 7.
        values->currentC4Value = 10;
        Touch(c.person);
        // The first touch of a person can bring an introduction, which has to be read before the
        // options are open.
        ReadChain();
        ASSERT_TRUE(OptionsOpen());
        EXPECT_EQ(Title(c.option), c.title);
        engine::Random::Script({c.draw});
        Press(c.option);
        // For the big client's good outcome this gives 1000 + 200 = 1200 cash and 50 - 10 = 40
        // stamina.
        EXPECT_EQ(values->currentA1Value, 1000 + c.dCash);
        EXPECT_EQ(values->currentA2Value, 50 + c.dStamina);
        EXPECT_EQ(values->currentC4Value, 10 + c.dCharm);
        if (c.row.id != 0) {
            EXPECT_TRUE(Showing(c.row));
            EXPECT_EQ(ChanceBadge(), c.chance);
        } else {
            EXPECT_FALSE(TalkOpen());
        }
        Done();
    }
}

// A favour of 4 hides the partner and 5 shows him or her. An option keeps its number when the one
// before it is hidden: with favours 4 and 5 the badminton window shows 1 and 3, not 1 and 2.
TEST_F(SportsAndErrandsTest, PartnerOptionsAppearAboveFour) {
    struct Case {
        const char* person;
        int he, xiaohua, aiwei;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"NPC_篮球", 4, 0, 0, {1}}, {"NPC_篮球", 5, 0, 0, {1, 2}}, {"NPC_乒乓球", 4, 0, 0, {1}},
        {"NPC_乒乓球", 5, 0, 0, {1, 2}}, {"NPC_羽毛球", 0, 4, 5, {1, 3}}, {"NPC_羽毛球", 0, 5, 5, {1, 2, 3}},
        {"NPC_羽毛球", 0, 5, 4, {1, 2}},
    };
    // With these introductions marked as heard the touch opens the options directly, which is why
    // the loop reads no talk.
    store->打篮球首次对话 = store->打羽毛球首次对话 = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.person) + std::to_string(c.he) + std::to_string(c.xiaohua) + std::to_string(c.aiwei));
        values->HetongxueFavorability = c.he;
        values->XiaohuaFavorability = c.xiaohua;
        values->AiweiFavorability = c.aiwei;
        Touch(c.person);
        // Number 4 is checked as well and has to stay hidden in all the cases.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Option(i)->activeSelf(), std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end()) << i;
        // Closes the window without playing, so the next case starts with no option used.
        NPC_Manager::Instance()->CloseWindow2();
    }
}

// The two sports share one counter, so a game in either uses up the round for both. The second
// half repeats it in the other order.
TEST_F(SportsAndErrandsTest, OneGameWithHetongxueARoundAcrossBothSports) {
    values->HetongxueFavorability = 5;
    store->打篮球首次对话 = 1;
    Play("NPC_篮球", 2, {0});
    EXPECT_EQ(store->与何同学打球次数_共享, 1);
    Done();
    // Taken after the first game has been paid for, so the comparison shows that the refusal
    // itself is free.
    const int stamina = values->currentA2Value;
    Play("NPC_乒乓球", 2, {0});
    EXPECT_TRUE(ToastShown("改天再一起打球吧"));
    EXPECT_EQ(values->currentA2Value, stamina);
    Seconds(7);

    RoundManager::Instance()->回合数相关变量集中更新();
    Play("NPC_乒乓球", 2, {0});
    // 1 and not 2, because the update set the shared counter back before this game.
    EXPECT_EQ(store->与何同学打球次数_共享, 1);
    Done();
    Play("NPC_篮球", 2, {0});
    EXPECT_TRUE(ToastShown("改天再一起打球吧"));
}

TEST_F(SportsAndErrandsTest, TableTennisWithHetongxueAlwaysGoesWellWhileHeIsAtSchool) {
    values->HetongxueFavorability = 5;
    GameObject* spot = store->_NPC_何同学_学校.get();
    ASSERT_NE(spot, nullptr);
    // Set by hand, so the test does not depend on where he happens to be this round.
    spot->SetActive(true);
    Play("NPC_乒乓球", 2, {8});  // a losing draw of the usual weights; "1;" has only the win
    EXPECT_TRUE(Showing(1074001_row));
    // The usual table tennis cost of 12: 100 - 12 = 88.
    EXPECT_EQ(values->currentA2Value, 88);
}

// The achievement moves from the third loss in a row on, and once more for the fourth. A win sets
// the streak to 0 but keeps the achievement, and the next loss counts from 1 again without adding
// to it.
TEST_F(SportsAndErrandsTest, BasketballLossStreak) {
    const int start = Achievement(33);
    store->打篮球首次对话 = 1;
    // Two draws on either side of the ordinary weights, the same ones the option table uses for a
    // lost and a won game.
    const double lose = 7, win = 0;
    struct Step {
        double draw;
        int streak, achievement;
    };
    for (const Step s : {Step{lose, 1, 0}, Step{lose, 2, 0}, Step{lose, 3, 1}, Step{lose, 4, 2}, Step{win, 0, 2},
                         Step{lose, 1, 2}}) {
        values->currentA2Value = 100;
        Play("NPC_篮球", 1, {s.draw});
        EXPECT_EQ(store->连续被暗肘次数, s.streak);
        EXPECT_EQ(Achievement(33), start + s.achievement);
        Done();
    }
}

// Draw 7 teaches a method while fewer than five are known. After that the same draw falls back to
// the row of an ordinary win, with the chance badge and a gain in fame.
TEST_F(SportsAndErrandsTest, StrangersTeachUpToFiveStudyMethods) {
    ComputerPanelManager* panel = ComputerPanelManager::Instance();
    const int start = Achievement(11);
    for (int learnt = 1; learnt <= 5; ++learnt) {
        SCOPED_TRACE(learnt);
        values->currentA2Value = 100;
        Play("NPC_乒乓球", 1, {7});
        EXPECT_EQ(panel->乒乓球路人指导的考公学习法, learnt);
        EXPECT_TRUE(Showing(91073001_row));
        // The achievement goes up by one at the second method and does not move for the third to
        // fifth.
        EXPECT_EQ(Achievement(11), start + (learnt >= 2 ? 1 : 0));
        Done();
    }
    // Read just before the sixth game, since only the direction of the change is checked.
    const int fame = values->currentC1Value;
    Play("NPC_乒乓球", 1, {7});
    EXPECT_EQ(panel->乒乓球路人指导的考公学习法, 5);
    EXPECT_TRUE(Showing(1072001_row));
    EXPECT_TRUE(ChanceBadge());
    EXPECT_GT(values->currentC1Value, fame);
}

// Fifteen games unlock a discount game, which is separate from the regular one: it raises the
// total but leaves the round's own count alone.
TEST_F(SportsAndErrandsTest, UncleOffersTheDiscountAfterFifteenGames) {
    store->气质大叔首次对话 = 1;
    // One short of the threshold, so the next regular game reaches 15.
    store->气质大叔踢球次数 = 14;
    Play("NPC_气质大叔", 1, {0});
    EXPECT_EQ(store->气质大叔踢球次数, 15);
    Done();
    // The same round: the discount game is offered and refused.
    Play("NPC_气质大叔", 1, {0});
    EXPECT_TRUE(ToastShown("刚才踢过"));
    // Being offered is not enough: the round's game has been used, and the refusal must not grant
    // the discount.
    EXPECT_EQ(store->气质大叔给你买车打折, 0);
    Seconds(7);

    RoundManager::Instance()->回合数相关变量集中更新();
    Play("NPC_气质大叔", 1, {0});
    EXPECT_EQ(store->气质大叔给你买车打折, 1);
    EXPECT_EQ(store->气质大叔踢球次数, 16);
    // Still 0 after the discount game, which is what lets the regular game below be played in the
    // same round and bring the total to 17.
    EXPECT_EQ(store->气质大叔可交互次数, 0);
    EXPECT_TRUE(Showing(1159001_row));
    EXPECT_TRUE(ChanceBadge());
    Done();
    // A regular game still fits in that round.
    Play("NPC_气质大叔", 1, {0});
    EXPECT_EQ(store->气质大叔踢球次数, 17);
    EXPECT_EQ(store->气质大叔可交互次数, 1);
}

// The cost itself is enough and one less is refused: 12 and 11 for table tennis, 10 and 9 for the
// uncle. The other two games cost 15 and are checked at 14.
TEST_F(SportsAndErrandsTest, StaminaEdgesOfTheGames) {
    struct Case {
        const char* person;
        int stamina;
        const char* toast;
    };
    store->打篮球首次对话 = store->打羽毛球首次对话 = store->气质大叔首次对话 = 1;
    for (const Case& c : {Case{"NPC_乒乓球", 12, nullptr}, Case{"NPC_乒乓球", 11, "体力不足"},
                          Case{"NPC_气质大叔", 10, nullptr}, Case{"NPC_气质大叔", 9, "体力所剩无几咯"},
                          Case{"NPC_篮球", 14, "体力不足"}, Case{"NPC_羽毛球", 14, "体力不足"}}) {
        SCOPED_TRACE(std::string(c.person) + std::to_string(c.stamina));
        // Keeps the once-a-round limit out of the way; the uncle appears twice in the table and
        // his second case must fail on stamina, not on the count.
        RoundManager::Instance()->回合数相关变量集中更新();
        values->currentA2Value = c.stamina;
        Play(c.person, 1, {0});
        if (c.toast) {
            EXPECT_TRUE(ToastShown(c.toast));
            EXPECT_EQ(values->currentA2Value, c.stamina);
        } else {
            EXPECT_LT(values->currentA2Value, c.stamina);
        }
        Done();
    }
}

// --- The school -----------------------------------------------------------------------------------

TEST_F(SportsAndErrandsTest, OneSnackARoundAtEitherCounter) {
    // Leaves the school counter without an introduction, so the checks concern the shared snack
    // count alone.
    store->学校小卖部首次对话 = 1;
    Touch("NPC_BuySnacks");
    // The street counter takes two draws, the weight and then the luck, where 1 is a plain snack
    // without a card. The school counter is given a single draw.
    engine::Random::Script({0, 1});
    Press(1);
    Done();
    Play("NPC_小卖部", 1, {0});
    EXPECT_TRUE(ToastShown("还是不要吃这么多零食为好,不健康"));
    Seconds(7);

    // Opens both counters again, so the order can be turned round: first the school, then the
    // street.
    RoundManager::Instance()->回合数相关变量集中更新();
    Play("NPC_小卖部", 1, {0});
    EXPECT_EQ(store->BuySnacksTimes, 1);
    Done();
    Touch("NPC_BuySnacks");
    Press(1);
    EXPECT_TRUE(ToastShown("还是不要吃这么多零食为好,不健康"));
}

// Draw 5 brings the winning card and draw 9 the expired one. Mood is carried over from the first
// part into the second.
TEST_F(SportsAndErrandsTest, SchoolSnackCards) {
    store->学校小卖部首次对话 = 1;
    values->currentA1Value = 15;
    values->currentA2Value = 50;
    values->currentA4Value = 80;
    Play("NPC_小卖部", 1, {5});
    ASSERT_TRUE(CardOpen());
    // The price is still in hand while the card is open. Closing it books everything: 15 - 15 = 0
    // cash, 50 + 30 = 80 stamina and 80 + 1 = 81 mood.
    EXPECT_EQ(values->currentA1Value, 15);
    CloseCard();
    EXPECT_EQ(values->currentA1Value, 0);
    EXPECT_EQ(values->currentA2Value, 80);
    EXPECT_EQ(values->currentA4Value, 81);
    EXPECT_TRUE(ui->WINDOWS_2_Return->activeSelf());
    CloseValueWindow();

    // Without the update the second snack would be refused before its card could appear.
    RoundManager::Instance()->回合数相关变量集中更新();
    values->currentA1Value = 100;
    Play("NPC_小卖部", 1, {9});
    ASSERT_TRUE(CardOpen());
    EXPECT_EQ(ui->WIN14_Options2_Text->text, "直接告到工商局！");
    // Queued once the card is open, for the draw made by reporting the shop. 2 is the outcome that
    // costs mood, as at the street counter.
    engine::Random::Script({2});
    ASSERT_TRUE(ui->WIN14_Options2->Press());
    Frames(1);
    EXPECT_TRUE(Showing(20081_row));
    ReadChain();
    // 100 + 45 = 145 cash, and mood falls from the 81 left by the winning snack to 78.
    EXPECT_EQ(values->currentA1Value, 145);
    EXPECT_EQ(values->currentA4Value, 78);
}

// Handing in a task takes the whole first touch: its row plays and the introduction flag stays 0.
// The introduction comes on the second touch and the ordinary talk on the third.
TEST_F(SportsAndErrandsTest, TeachingOfficeHandsInBeforeItsIntroduction) {
    TakeTask("16");
    Touch("NPC_教务处");
    EXPECT_TRUE(Showing(1171001_row));
    EXPECT_EQ(TaskProgress("16"), -1);
    EXPECT_EQ(store->教务处首次对话, 0);
    ReadChain();
    CloseValueWindow();
    Touch("NPC_教务处");
    EXPECT_TRUE(Showing(1168001_row));
    ReadChain();
    Touch("NPC_教务处");
    EXPECT_TRUE(Showing(1169001_row));
}

// Being chased off with draw 4 uses up the round just as a real rest does, so the second try is
// refused even with a good draw.
TEST_F(SportsAndErrandsTest, RestSpotsOnceARound) {
    Play("NPC_双杠", 1, {4});
    EXPECT_EQ(store->单双杠交互次数, 1);
    Done();
    Play("NPC_双杠", 1, {0});
    EXPECT_TRUE(ToastShown("改天吧,坐太久屁股都硌疼了"));
    Seconds(7);
    Play("NPC_休闲椅", 1, {0});
    Done();
    Play("NPC_休闲椅", 1, {0});
    EXPECT_TRUE(ToastShown("已经休息够了"));
}

// --- Errand people ------------------------------------------------------------------------------

TEST_F(SportsAndErrandsTest, BigClientNeedsArtFiveHundred) {
    // One below what is needed. The refusal must not count as the round's visit, which is also
    // what lets the same client be tried again below.
    values->currentB1Value = 499;
    Play("NPC_大客户", 1, {0});
    EXPECT_TRUE(ToastShown("你的美术水平还不够,别帮倒忙影响了广告店的生意"));
    EXPECT_EQ(store->大客户交互次数, 0);
    Seconds(7);
    values->currentA2Value = 9;
    // Art and stamina are now both too low, so the toast tells which of the two is tested first.
    values->currentB1Value = 0;
    Play("NPC_大客户", 1, {0});
    EXPECT_TRUE(ToastShown("你现在累得不想说一个字")) << "stamina is tested first";
}

// Draw 2 is the gift of 50, 1000 + 50 = 1050, after which his object is switched off for good in
// this test.
TEST_F(SportsAndErrandsTest, ChildLeavesAfterHisGift) {
    Play("NPC_隔壁小孩", 1, {2});
    EXPECT_TRUE(Showing(1118001_row));
    EXPECT_EQ(values->currentA1Value, 1050);
    EXPECT_FALSE(store->_NPC_隔壁小孩->activeSelf());
}

// The basket is compared with its earlier amount, so the test holds whatever the stock was at the
// start.
TEST_F(SportsAndErrandsTest, OldLadysBasket) {
    auto* basket = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据("手工花篮");
    ASSERT_NE(basket, nullptr);
    const int before = basket->物品数量;
    Play("NPC_老奶奶", 1, {4});
    EXPECT_TRUE(Showing(1123001_row));
    EXPECT_TRUE(ChanceBadge());
    EXPECT_EQ(basket->物品数量, before + 1);
}

// The giver hands out a task by a draw, counts it for the round, and answers a later touch in that
// round with a toast instead of a talk.
TEST_F(SportsAndErrandsTest, BrickWorkerAndLinwanjingHandOutErrands) {
    struct Case {
        const char* giver;
        std::vector<double> touch;
        const char* task;
        int A2_SceneObjectManager::*given;
        const char* again;
    };
    const Case cases[] = {
        {"NPC_搬砖的工人", {0}, "20", &A2_SceneObjectManager::搬砖工人是否可以交互, "他暂时没有要帮忙的事情了"},
        {"NPC_Linwanjing", {1}, "24", &A2_SceneObjectManager::林婉静每日可交互次数, "她暂时没有要帮忙的事情了"},
    };
    store->林婉静首次对话 = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.giver);
        // These draws are for the touch itself; the ones for the press are scripted after the talk
        // has been read.
        engine::Random::ClearScript();
        for (double d : c.touch) engine::Random::PushScripted(d);
        Touch(c.giver);
        ReadChain();
        // The second draw picks the errand, and the second character of the task id selects it:
        // "20" has '0' there and gets 1, "24" has '4' and gets 2.
        engine::Random::Script({0, c.task[1] == '0' ? 1.0 : 2.0});
        Press(1);
        // The task is looked up after a short wait instead of in the frame of the press. A
        // progress of 0 means it has been taken and not yet advanced.
        Seconds(0.5);
        EXPECT_EQ(TaskProgress(c.task), 0);
        EXPECT_EQ(store->*c.given, 1);
        Done();
        Touch(c.giver);
        EXPECT_TRUE(ToastShown(c.again));
        EXPECT_FALSE(TalkOpen());
        Seconds(7);
    }
}

// With the task already held, the same errand must not be listed twice, yet the favour still costs
// 5 stamina, 100 - 5 = 95, and uses up the round.
TEST_F(SportsAndErrandsTest, DuplicateErrandStillDoesTheFavour) {
    TakeTask("20");
    engine::Random::Script({0});
    Touch("NPC_搬砖的工人");
    ReadChain();
    engine::Random::Script({0, 1});
    Press(1);
    Seconds(0.5);
    int twenty = 0;
    // Adds 1 for an entry with that id and 0 for the others, so a duplicate would show as 2.
    for (const auto& t : tasks->任务信息和回合数数据ListT) twenty += t.任务ID == "20";
    EXPECT_EQ(twenty, 1);
    EXPECT_EQ(values->currentA2Value, 95);
    EXPECT_EQ(store->搬砖工人是否可以交互, 1);
}

// The introduction ends without options; they open after the talk of the second touch, with no
// round update in between.
TEST_F(SportsAndErrandsTest, LinwanjingFirstMeetingOnlyThenTheFavour) {
    Touch("NPC_Linwanjing");
    EXPECT_TRUE(Showing(6001001_row));
    ReadChain();
    EXPECT_FALSE(OptionsOpen());
    Touch("NPC_Linwanjing");
    ReadChain();
    EXPECT_TRUE(OptionsOpen());
    EXPECT_EQ(Title(1), "我去处理吧");
}

// As at the teaching office, the hand-in comes first and leaves the introduction for the next
// touch.
TEST_F(SportsAndErrandsTest, FrontDeskHandsInTwentyThenSharesTheFirstMeeting) {
    TakeTask("20");
    Touch("NPC_前台员工");
    EXPECT_TRUE(Showing(1177001_row));
    EXPECT_EQ(TaskProgress("20"), -1);
    EXPECT_EQ(store->前台员工首次对话, 0);
    ReadChain();
    CloseValueWindow();
    Touch("NPC_前台员工");
    EXPECT_TRUE(Showing(1183001_row));
    ReadChain();
    // The administrator was met through the front desk: no first meeting of his own.
    engine::Random::Script({0});
    Touch("NPC_管理员");
    EXPECT_TRUE(Showing(1188001_row));
}

}  // namespace
