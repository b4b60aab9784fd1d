/*
 * Drives the town's street people through the real main scene and checks what a touch or a pressed
 * option does to cash, stamina, charm, items, tasks and dialogue. A test usually queues scripted
 * random draws, touches a person by object name, reads any talk to its end, presses option 1 and
 * compares the shared managers with expected values. Draws must be queued before the touch or
 * press that consumes them, and talk must be read through before the options behind it can be
 * pressed. The option tests are table driven and reuse one loaded scene for all their rows, so
 * they reset or re-read state between rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/core/RoundManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/town/NPC_Cat.h"
#include "game/town/NPC_Customer2.h"
#include "game/town/NPC_FrequentVisitor.h"
#include "game/town/NPC_GameBoss.h"
#include "game/town/NPC_GetMedicinePeople.h"
#include "game/town/NPC_GoodStudent.h"
#include "game/town/NPC_GuanLiYuan.h"
#include "game/town/NPC_InternetAddictedGirl.h"
#include "game/town/NPC_LuRenJia.h"
#include "game/town/NPC_Pool.h"
#include "game/town/NPC_RestingFarmer.h"
#include "game/town/NPC_SketchingStudent.h"
#include "game/town/NPC_StallsAunt.h"
#include "game/town/NPC_Tramp.h"
#include "game/town/NPC_UncleLi.h"
#include "game/town/NPC_WangShen.h"
#include "game/town/NPC_Xiaohong.h"
#include "game/town/TownKit.h"
#include "town/TownPeopleFixture.h"

namespace {

using engine::GameObject;

// Row id 0 stands for "no dialogue expected": the table loops test for it and skip their talk
// window check.
constexpr DialogRow kNone = DialogRow::FromData(0);

// Adds to the town fixture a fixed starting state, a lookup of people by object name and a touch
// that finds the right handler for whoever is found.
class StreetPeopleTest : public TownPeopleFixture {
protected:
    void SetUp() override {
        TownPeopleFixture::SetUp();
        // A1 is cash and A2 is stamina, both high enough here that no option is refused for lack
        // of them. OptionTables overwrites both for each row.
        values->currentA1Value = 1000;
        values->currentA2Value = 100;
        // The passers-by help only where they stand: the government centre is the place shown.
        MapsSwitchManager* maps = MapsSwitchManager::Instance();
        maps->Home->SetActive(false);
        maps->GovernmentCenter->SetActive(true);
        Frames(1);
    }
    // Searches the places in kPlaceFields order and returns the first match, whether or not the
    // place is active. Each place is tried with the plain name, then with a parent built from the
    // name's last character: "NPC_路人甲2" is also looked for as "政务中心路人甲2/NPC_路人甲2". The name must
    // not be empty, since substr would throw.
    GameObject* Object(const std::string& name) {
        MapsSwitchManager* maps = MapsSwitchManager::Instance();
        for (auto field : MapsSwitchManager::kPlaceFields)
            if (GameObject* place = (maps->*field).get())
                for (const std::string& path : {name, "政务中心路人甲" + name.substr(name.size() - 1) + "/" + name})
                    if (GameObject* o = place->FindChild(path)) return o;
        return nullptr;
    }
    // Touches a person the way its touch handler runs when the player presses it within reach.
    void Touch(const std::string& name) {
        // A failed ASSERT here leaves Touch but not the calling test, which runs on with nobody
        // touched.
        GameObject* o = Object(name);
        ASSERT_NE(o, nullptr) << name;
        // Passers-by share one component type whose handler needs their number, taken from the
        // last character: "NPC_路人甲3" gives 3. This works for a single digit.
        if (auto* p = o->GetComponent<NPC_LuRenJia>()) {
            p->OnTouchPasserBy(name.back() - '0');
            return;
        }
        // The || chain stops at the first component found, so one touch runs one handler. A person
        // with a new component type must be added here, or the assertion below fails.
        const bool touched = TouchAs<NPC_Pool>(o) || TouchAs<NPC_RestingFarmer>(o) ||
                             TouchAs<NPC_SketchingStudent>(o) || TouchAs<NPC_GameBoss>(o) ||
                             TouchAs<NPC_GoodStudent>(o) || TouchAs<NPC_InternetAddictedGirl>(o) ||
                             TouchAs<NPC_Tramp>(o) || TouchAs<NPC_Cat>(o) || TouchAs<NPC_GetMedicinePeople>(o) ||
                             TouchAs<NPC_WangShen>(o) || TouchAs<NPC_UncleLi>(o) || TouchAs<NPC_GuanLiYuan>(o) ||
                             TouchAs<NPC_Customer2>(o) || TouchAs<NPC_StallsAunt>(o) ||
                             TouchAs<NPC_FrequentVisitor>(o) || TouchAs<NPC_Xiaohong>(o);
        ASSERT_TRUE(touched) << name;
    }
    // Returns -1 when no record has this name, which keeps a missing record distinct from an owned
    // count of 0.
    static int Items(const char* name) {
        auto* item = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(name);
        return item ? item->物品数量 : -1;
    }
    // Drops leftover draws first, so the next draw taken is the first one listed. An empty list
    // just clears the queue.
    static void Script(const std::vector<double>& draws) {
        engine::Random::ClearScript();
        for (double d : draws) engine::Random::PushScripted(d);
    }
};

// One option of a person, pressed with scripted draws.
struct OptionCase {
    // Label for the failure trace; it plays no part in the check.
    const char* name;
    const char* person;
    std::vector<double> touchDraws;  // draws of the touch itself (which row, whether options)
    bool talkFirst;                  // a chain plays before the options
    // The full title expected before the press, including the use count where the option shows
    // one.
    const char* title;
    std::vector<double> pressDraws;  // the outcome's index into the weight string, then its own draws
    // Values set before the touch, so a row can sit exactly on a limit, such as stamina 4 against
    // a cost of 5.
    int cash, stamina;
    const char* toast;  // a refusal, else nullptr
    // Net changes after the press, all zero for a refusal. Stamina is the amount really lost: the
    // favour at stamina 3 lists -3, although the errand test below sees it take 5 from 100.
    int dCash, dStamina, dCharm;
    // First row of the chain the outcome plays; kNone skips this check and the badge check with
    // it.
    DialogRow row;
    bool chance;
    // Pointer to the per-round counter in the store, or nullptr for people whose option has none.
    npc::StoreCounter counter;
    int counterAfter;
    const char* item;
    // Expected gain from this press, not the total owned.
    int items;
};

// Outcomes are picked by an index into a weight string, and the rows press the first index of
// each. With weights 4, 3 and 4, indexes 0-3 are the first outcome, 4-6 the second and 7-10 the
// third, hence draws 0, 4 and 7. Weights 2, 3 and 4 give 0, 2 and 5. Changing a weight moves these
// boundaries, so the draws must move too.
const OptionCase kOptionCases[] = {
    // Passers-by: 4, 3 and 4 in 11.
    {"路人甲1 帮忙", "NPC_路人甲1", {}, true, "帮助他\n（ 0/1次 ）", {0}, 1000, 100, nullptr, 0, -5, 10, 1129001_row, false,
     &A2_SceneObjectManager::政务中心路人甲1交互次数, 1, nullptr, 0},
    {"路人甲2 红包", "NPC_路人甲2", {}, true, "帮助他\n（ 0/1次 ）", {4}, 1000, 100, nullptr, 100, -5, 10, 1130001_row, true,
     &A2_SceneObjectManager::政务中心路人甲2交互次数, 1, nullptr, 0},
    {"路人甲3 指路", "NPC_路人甲3", {}, true, "帮助他\n（ 0/1次 ）", {7}, 1000, 100, nullptr, 0, -5, 10, 1131001_row, false,
     &A2_SceneObjectManager::政务中心路人甲3交互次数, 1, nullptr, 0},
    {"路人甲4 体力4", "NPC_路人甲4", {}, true, "帮助他\n（ 0/1次 ）", {0}, 1000, 4, "你现在累得不想说一个字", 0, 0, 0, kNone,
     false, &A2_SceneObjectManager::政务中心路人甲4交互次数, 0, nullptr, 0},
    // The pool: its introduction on the first touch.
    {"水池", "NPC_Pool", {}, true, "清洗\n（0/1次）", {0}, 1000, 5, nullptr, 0, -5, 0, kNone, false,
     &A2_SceneObjectManager::PoolCleanTimes, 1, nullptr, 0},
    // The farmer: 4, 3, 2 in 9.
    {"农民 闲聊", "NPC_RestingFarmer", {}, false, "闲聊\n（ 0/1次 ）", {0}, 1000, 100, nullptr, 0, -5, 10, 1110001_row, false,
     &A2_SceneObjectManager::旧宅农民聊天次数, 1, nullptr, 0},
    {"农民 给肥", "NPC_RestingFarmer", {}, false, "闲聊\n（ 0/1次 ）", {4}, 1000, 100, nullptr, 0, -5, 10, 1111001_row, true,
     &A2_SceneObjectManager::旧宅农民聊天次数, 1, "有机复合肥", 1},
    {"农民 歇脚", "NPC_RestingFarmer", {}, false, "闲聊\n（ 0/1次 ）", {7}, 1000, 100, nullptr, 0, -5, 10, 1112001_row, false,
     &A2_SceneObjectManager::旧宅农民聊天次数, 1, nullptr, 0},
    // The student: 2, 3, 4 in 9.
    {"学生 树", "NPC_写生的学生", {}, false, "搭话\n（ 0/1次 ）", {0}, 1000, 100, nullptr, 0, -5, 10, 1113001_row, false,
     &A2_SceneObjectManager::写生学生交互次数, 1, nullptr, 0},
    {"学生 画", "NPC_写生的学生", {}, false, "搭话\n（ 0/1次 ）", {2}, 1000, 100, nullptr, 0, -5, 10, 1114001_row, true,
     &A2_SceneObjectManager::写生学生交互次数, 1, "自己手绘的画", 1},
    {"学生 构图", "NPC_写生的学生", {}, false, "搭话\n（ 0/1次 ）", {5}, 1000, 100, nullptr, 0, -5, 10, 1115001_row, false,
     &A2_SceneObjectManager::写生学生交互次数, 1, nullptr, 0},
    // The gaming expert: 4, 3, 2 in 9; stamina before cash.
    {"大佬 赢", "NPC_GameBoss", {}, true, "来一局！\n（ 0/1次 ）", {0}, 1000, 100, nullptr, -10, -5, 10, 1137001_row, false,
     &A2_SceneObjectManager::游戏大佬交互次数, 1, nullptr, 0},
    {"大佬 输", "NPC_GameBoss", {}, true, "来一局！\n（ 0/1次 ）", {4}, 1000, 100, nullptr, -10, -5, 10, 1138001_row, false,
     &A2_SceneObjectManager::游戏大佬交互次数, 1, nullptr, 0},
    {"大佬 红包", "NPC_GameBoss", {}, true, "来一局！\n（ 0/1次 ）", {7}, 1000, 100, nullptr, 50, -5, 10, 1139001_row, true,
     &A2_SceneObjectManager::游戏大佬交互次数, 1, nullptr, 0},
    {"大佬 体力4现金9", "NPC_GameBoss", {}, true, "来一局！\n（ 0/1次 ）", {0}, 9, 4, "你现在累得不想说一个字", 0, 0, 0, kNone,
     false, &A2_SceneObjectManager::游戏大佬交互次数, 0, nullptr, 0},
    {"大佬 现金9", "NPC_GameBoss", {}, true, "来一局！\n（ 0/1次 ）", {0}, 9, 5, "穷得上不起网了", 0, 0, 0, kNone, false,
     &A2_SceneObjectManager::游戏大佬交互次数, 0, nullptr, 0},
    // The model student: 3, 2, 4 in 9.
    {"三好 名声", "NPC_GoodStudent", {}, true, "Diss他\n（ 0/1次 ）", {0}, 1000, 100, nullptr, 0, -5, 10, 1134001_row, true,
     &A2_SceneObjectManager::三好学生交互次数, 1, nullptr, 0},
    {"三好 赔钱", "NPC_GoodStudent", {}, true, "Diss他\n（ 0/1次 ）", {3}, 1000, 100, nullptr, -50, -5, 10, 1135001_row, true,
     &A2_SceneObjectManager::三好学生交互次数, 1, nullptr, 0},
    {"三好 不理", "NPC_GoodStudent", {}, true, "Diss他\n（ 0/1次 ）", {5}, 1000, 100, nullptr, 0, -5, 10, 1133001_row, false,
     &A2_SceneObjectManager::三好学生交互次数, 1, nullptr, 0},
    // The girl and the tramp: the option on the third touch draw; the quiet talk costs nothing.
    {"少女 嗯哦", "NPC_InternetAddictedGirl", {2}, false, "交谈", {0}, 1000, 100, nullptr, 0, 0, 0, 1153001_row, false,
     nullptr, 0, nullptr, 0},
    {"少女 谈心", "NPC_InternetAddictedGirl", {2}, false, "交谈", {2}, 1000, 100, nullptr, 0, -5, 5, 1154001_row, true,
     nullptr, 0, nullptr, 0},
    {"少女 体力4", "NPC_InternetAddictedGirl", {2}, false, "交谈", {0}, 1000, 4, "你太累了,休息一下吧", 0, 0, 0, kNone, false,
     nullptr, 0, nullptr, 0},
    {"流浪汉 坐坐", "NPC_Tramp", {2}, false, "交谈", {1}, 1000, 100, nullptr, 0, 0, 0, 1149001_row, false, nullptr, 0,
     nullptr, 0},
    {"流浪汉 借钱", "NPC_Tramp", {2}, false, "交谈", {2}, 1000, 100, nullptr, -50, -5, 10, 1150001_row, true, nullptr, 0,
     nullptr, 0},
    // The cat: no stamina condition.
    {"阿喵 玩", "NPC_Cat", {}, false, "陪它玩一下\n( 0/1 次)", {0}, 1000, 0, nullptr, 0, 10, 0, 100034_row, false,
     &A2_SceneObjectManager::撸猫次数, 1, nullptr, 0},
    // The stall aunt: the option after her third row; q from 1 to 3.
    {"阿姨 一把", "NPC_地摊阿姨", {2}, true, "买点", {0, 1}, 1000, 100, nullptr, -15, 0, 10, 1201001_row, false,
     &A2_SceneObjectManager::地摊阿姨每日交互次数, 1, "青菜（食材）", 1},
    {"阿姨 三把", "NPC_地摊阿姨", {2}, true, "买点", {0, 3}, 1000, 100, nullptr, -15, 0, 10, 1200001_row, false,
     &A2_SceneObjectManager::地摊阿姨每日交互次数, 1, "青菜（食材）", 3},
    {"阿姨 现金14", "NPC_地摊阿姨", {2}, true, "买点", {0, 1}, 14, 100, "现金不够咯", 0, 0, 0, kNone, false,
     &A2_SceneObjectManager::地摊阿姨每日交互次数, 0, nullptr, 0},
    // The young man: the favour at any stamina.
    {"小伙 帮他", "NPC_取药年轻人", {0}, true, "帮他", {0, 0}, 1000, 3, nullptr, 0, -3, 10, 1163002_row, false,
     &A2_SceneObjectManager::取药年轻人是否可以交互, 1, nullptr, 0},
};

// Runs the rows in order in one scene. Progress not reset here carries over: the pool's
// introduction plays on its first touch, so a second pool row would need talkFirst false.
TEST_F(StreetPeopleTest, OptionTables) {
    for (const OptionCase& c : kOptionCases) {
        SCOPED_TRACE(c.name);
        values->currentA1Value = c.cash;
        values->currentA2Value = c.stamina;
        values->currentC4Value = 10;
        // An earlier row for the same person has used up the option; zeroing the counter makes it
        // available and brings the title back to 0/1.
        if (c.counter) npc::Count(c.counter) = 0;
        // Items pile up across rows, so the gain is measured from here. The aunt's second row
        // starts with the vegetable bought in the first.
        const int items = c.item ? Items(c.item) : 0;
        Script(c.touchDraws);
        Touch(c.person);
        if (c.talkFirst) {
            EXPECT_TRUE(TalkOpen());
            EXPECT_FALSE(OptionsOpen());
            ReadChain();
        }
        // Pressing makes no sense without the window, so a failure here ends the whole test and
        // the remaining rows do not run.
        ASSERT_TRUE(OptionsOpen());
        EXPECT_EQ(Title(1), c.title);
        // Replaces the touch draws, so an unused one cannot be taken as the outcome index.
        Script(c.pressDraws);
        Press(1);
        if (c.toast) {
            EXPECT_TRUE(ToastShown(c.toast));
            EXPECT_FALSE(TalkOpen());
        }
        EXPECT_EQ(values->currentA1Value, c.cash + c.dCash);
        // Stamina bottoms out at 0, as in the row that starts at 3 and loses 3.
        EXPECT_EQ(values->currentA2Value, std::max(0, c.stamina + c.dStamina));
        EXPECT_EQ(values->currentC4Value, 10 + c.dCharm);
        if (c.row.id != 0) {
            EXPECT_TRUE(Showing(c.row));
            EXPECT_EQ(ChanceBadge(), c.chance);
        }
        if (c.counter) {
            EXPECT_EQ(npc::Count(c.counter), c.counterAfter);
        }
        if (c.item) {
            EXPECT_EQ(Items(c.item), items + c.items);
        }
        // Closes whatever this row left open and drops unused draws, so the next row's window
        // checks see its own results. After a refusal there is no talk and this does next to
        // nothing.
        ReadChain();
        CloseValueWindow();
        engine::Random::ClearScript();
        Seconds(7);
    }
}

// Sets each counter to its used-up value directly instead of playing a first use, then expects the
// option to stay visible but answer with a toast and cost nothing.
TEST_F(StreetPeopleTest, OncePerRoundCountersRefuseUntilTheNextRound) {
    struct Case {
        const char* person;
        std::vector<double> touchDraws;
        bool talkFirst;
        npc::StoreCounter counter;
        const char* toast;
        const char* titleAfter;
    };
    const Case cases[] = {
        {"NPC_路人甲1", {}, true, &A2_SceneObjectManager::政务中心路人甲1交互次数, "刚刚才聊过", "帮助他\n（ 1/1次 ）"},
        {"NPC_Pool", {}, false, &A2_SceneObjectManager::PoolCleanTimes, "衣服很干净呢", "清洗\n（1/1次）"},
        {"NPC_RestingFarmer", {}, false, &A2_SceneObjectManager::旧宅农民聊天次数, "刚才聊过呢", "闲聊\n（ 1/1次 ）"},
        {"NPC_写生的学生", {}, false, &A2_SceneObjectManager::写生学生交互次数, "刚刚才聊过", "搭话\n（ 1/1次 ）"},
        {"NPC_GameBoss", {}, true, &A2_SceneObjectManager::游戏大佬交互次数, "刚刚才聊过", "来一局！\n（ 1/1次 ）"},
        {"NPC_GoodStudent", {}, true, &A2_SceneObjectManager::三好学生交互次数, "刚刚才聊过", "Diss他\n（ 1/1次 ）"},
        {"NPC_Cat", {}, false, &A2_SceneObjectManager::撸猫次数, "阿喵并不想理你", "陪它玩一下\n( 1/1 次)"},
        {"NPC_地摊阿姨", {2}, true, &A2_SceneObjectManager::地摊阿姨每日交互次数, "卖完了", "买点"},
    };
    // Marks the pool as already introduced, which is why its row has talkFirst false here but true
    // in the option table.
    store->PoolTakingTimes = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person);
        npc::Count(c.counter) = 1;
        const int cash = values->currentA1Value, stamina = values->currentA2Value;
        // Matters for the aunt, whose option follows the talk picked by draw 2.
        Script(c.touchDraws);
        Touch(c.person);
        if (c.talkFirst) ReadChain();
        EXPECT_EQ(Title(1), c.titleAfter);
        Press(1);
        EXPECT_TRUE(ToastShown(c.toast));
        EXPECT_EQ(values->currentA1Value, cash);
        EXPECT_EQ(values->currentA2Value, stamina);
        Seconds(7);
    }
    // The next round clears them all.
    RoundManager::Instance()->回合数相关变量集中更新();
    // Checked after the loop because a single round update must reset the whole set of counters.
    for (const Case& c : cases) EXPECT_EQ(npc::Count(c.counter), 0) << c.person;
}

// The option still appears and can be pressed away from the centre; it is the outcome that is
// dropped, leaving stamina, the counter and the talk window untouched.
TEST_F(StreetPeopleTest, PasserByOutcomesDoNothingAwayFromTheGovernmentCentre) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    maps->GovernmentCenter->SetActive(false);
    maps->Home->SetActive(true);
    Touch("NPC_路人甲2");
    ReadChain();
    Script({0});
    Press(1);
    // Gives a late outcome time to show up before its absence is checked.
    Frames(2);
    EXPECT_EQ(values->currentA2Value, 100);
    EXPECT_EQ(store->政务中心路人甲2交互次数, 0);
    EXPECT_FALSE(TalkOpen());
}

TEST_F(StreetPeopleTest, PoolIntroducesItselfOnlyOnTheFirstTouch) {
    Touch("NPC_Pool");
    EXPECT_TRUE(Showing(10001_row));
    EXPECT_EQ(store->PoolTakingTimes, 1);
    ReadChain();
    EXPECT_TRUE(OptionsOpen());
    // Without this the options would still be open from the first touch, and the last check would
    // prove nothing about the second.
    NPC_Manager::Instance()->CloseWindow2();
    Touch("NPC_Pool");
    EXPECT_FALSE(TalkOpen());
    EXPECT_TRUE(OptionsOpen());
}

// Covers draws 0 and 1, which play a talk and end there. Draw 2, which opens the options, is
// covered by the option table.
TEST_F(StreetPeopleTest, GirlAndTrampOfferTheTalkOnlyOnOneDrawInThree) {
    struct Case {
        const char* person;
        double draw;
        DialogRow row;
    };
    for (const Case& c : {Case{"NPC_InternetAddictedGirl", 0, 1151001_row}, Case{"NPC_InternetAddictedGirl", 1, 1152001_row},
                          Case{"NPC_Tramp", 0, 59_row}, Case{"NPC_Tramp", 1, 9999959_row}}) {
        SCOPED_TRACE(c.row.id);
        Script({c.draw});
        Touch(c.person);
        EXPECT_TRUE(Showing(c.row));
        ReadChain();
        EXPECT_FALSE(OptionsOpen());
    }
}

// The outcome comes in two stages: the press uses up the round's counter and opens the card, while
// the losses of 1 wait until the card is closed.
TEST_F(StreetPeopleTest, CatScratchCostsMoodAndHealthWhenTheCardCloses) {
    values->currentA4Value = 80;
    values->currentA3Value = 80;
    Touch("NPC_Cat");
    Script({7});
    Press(1);
    ASSERT_TRUE(CardOpen());
    EXPECT_EQ(ui->WIN14_Text->text, NPC_Cat::kScratchText);
    EXPECT_EQ(ui->WIN14_Image->sprite, ui->撸猫_结果图片);
    EXPECT_EQ(store->撸猫次数, 1);
    // Still 80 with the card open, which shows the loss is tied to closing it.
    EXPECT_EQ(values->currentA4Value, 80);
    CloseCard();
    EXPECT_EQ(values->currentA4Value, 79);
    EXPECT_EQ(values->currentA3Value, 79);
    EXPECT_TRUE(ui->WINDOWS_2_Return->activeSelf());
}

TEST_F(StreetPeopleTest, MissingItemSkipsOnlyTheItemStep) {
    auto* fertiliser = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据("有机复合肥");
    ASSERT_NE(fertiliser, nullptr);
    fertiliser->物品名称 = "改了名的肥料";  // the record the farmer looks for is gone
    // Empties the captured log so that the message found below must come from this touch or press.
    engine::Log::ClearCapture();
    Touch("NPC_RestingFarmer");
    // Index 4 is the first of the fertiliser outcome, as indexes 0-3 belong to the plain chat.
    Script({4});
    Press(1);
    EXPECT_TRUE(engine::Log::Contains("物品表中没有 有机复合肥"));
    EXPECT_EQ(values->currentA2Value, 95);
    EXPECT_TRUE(Showing(1111001_row));
    EXPECT_EQ(store->旧宅农民聊天次数, 1);
}

// --- Errands ------------------------------------------------------------------------------------

TEST_F(StreetPeopleTest, YoungManGivesOneErrandARoundAndADuplicateStillDoesTheFavour) {
    // Errand "16" is already active, so drawing it again below makes the duplicate.
    TakeTask("16");
    Script({0});
    Touch("NPC_取药年轻人");
    ReadChain();
    Script({0, 1});  // the option, then errand "16" again
    Press(1);
    // The same wait TakeTask uses, so a newly created task would have its row filled in by now.
    Seconds(0.5);
    EXPECT_EQ(TaskProgress("16"), 0);
    // Counts entries by hand because TaskProgress stops at the first match and would not notice a
    // second "16".
    int sixteen = 0;
    for (const auto& t : tasks->任务信息和回合数数据ListT) sixteen += t.任务ID == "16";
    EXPECT_EQ(sixteen, 1);
    EXPECT_EQ(values->currentA2Value, 95);
    EXPECT_EQ(values->currentC4Value, 20);
    EXPECT_EQ(store->取药年轻人是否可以交互, 1);
    ReadChain();
    CloseValueWindow();

    // With the counter at 1 he refuses at the touch itself, before any talk or option, unlike the
    // people who refuse at the press.
    Touch("NPC_取药年轻人");
    EXPECT_TRUE(ToastShown("他暂时没有要帮忙的事情了"));
    EXPECT_FALSE(TalkOpen());
    RoundManager::Instance()->回合数相关变量集中更新();
    EXPECT_EQ(store->取药年轻人是否可以交互, 0);
}

// No draws are scripted, because an active errand is handed in before the taker's usual talk or
// first meeting is considered.
TEST_F(StreetPeopleTest, ErrandsAreHandedInByTheirTakers) {
    struct Case {
        const char* task;
        const char* taker;
        DialogRow handIn;
    };
    const Case cases[] = {
        {"15", "NPC_王婶", 1170001_row}, {"19", "NPC_李叔", 1176001_row}, {"21", "NPC_管理员", 1178001_row},
        {"22", "NPC_Customer2", 1191001_row}, {"23", "NPC_Tramp", 1195001_row}, {"24", "NPC_地摊阿姨", 1196001_row},
    };
    // Kept active through the loop so the final check can tell whether 王婶's hand-in advanced it.
    TakeTask("999018");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        TakeTask(c.task);
        // Rules out -1, which would also mean "not in the list" and make the check after the touch
        // pass without a hand-in.
        ASSERT_EQ(TaskProgress(c.task), 0);
        Touch(c.taker);
        EXPECT_TRUE(Showing(c.handIn));
        EXPECT_EQ(TaskProgress(c.task), -1);  // one step is the whole errand
        EXPECT_FALSE(OptionsOpen());
        ReadChain();
        CloseValueWindow();
    }
    // 王婶's hand-in does not count as a chat for task "999018".
    EXPECT_EQ(TaskProgress("999018"), 0);
}

TEST_F(StreetPeopleTest, TakersMeetOnceThenChat) {
    struct Case {
        const char* taker;
        DialogRow first;  // 0: no first meeting
        DialogRow chat[3];
    };
    const Case cases[] = {
        {"NPC_王婶", 1164001_row, {1165001_row, 1166001_row, 1167001_row}},
        {"NPC_李叔", 1179001_row, {1180001_row, 1181001_row, 1182001_row}},
        {"NPC_管理员", 1187001_row, {1188001_row, 1189001_row, 1190001_row}},
        {"NPC_Customer2", kNone, {1192001_row, 1193001_row, 1194001_row}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taker);
        // NPC_Customer2 has no first meeting, so its very first touch already goes to the chats.
        if (c.first.id != 0) {
            Touch(c.taker);
            EXPECT_TRUE(Showing(c.first));
            ReadChain();
        }
        // After the first meeting, the draw is the index of the chat: 0, 1 and 2 give the three
        // rows in order.
        for (int draw = 0; draw < 3; ++draw) {
            Script({static_cast<double>(draw)});
            Touch(c.taker);
            EXPECT_TRUE(Showing(c.chat[draw]));
            ReadChain();
        }
    }
}

TEST_F(StreetPeopleTest, WangShenCountsEveryChatAndTheFirstMeetingTowardsHerTask) {
    TakeTask("999018");
    // This first meeting alone completes the task and removes it from the list, whereas her errand
    // hand-in above leaves it at 0.
    Touch("NPC_王婶");
    ReadChain();
    EXPECT_EQ(TaskProgress("999018"), -1);  // done with the first meeting
}

// Both people use one flag in the store: at 1 the administrator goes straight to a chat, at 0 he
// plays the first meeting and sets it to 1.
TEST_F(StreetPeopleTest, AdministratorAndFrontDeskShareOneFirstMeeting) {
    store->前台员工首次对话 = 1;  // the front desk was met first
    Script({0});
    Touch("NPC_管理员");
    EXPECT_TRUE(Showing(1188001_row));
    // Closes the chat so that the next check sees the line opened by the second touch.
    ReadChain();

    store->前台员工首次对话 = 0;
    Touch("NPC_管理员");
    EXPECT_TRUE(Showing(1187001_row));
    EXPECT_EQ(store->前台员工首次对话, 1);
}

// The bubble itself is not inspected; the test checks that neither the talk window nor the options
// window opens, one frame after the touch.
TEST_F(StreetPeopleTest, BackgroundPeopleOnlyPopTheirBubble) {
    for (const char* name : {"NPC_FrequentVisitor", "NPC_Xiaohong"}) {
        SCOPED_TRACE(name);
        Touch(name);
        Frames(1);
        EXPECT_FALSE(TalkOpen());
        EXPECT_FALSE(OptionsOpen());
    }
}

}  // namespace
