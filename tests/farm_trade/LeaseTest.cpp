/*
 * Drives the farmland rental rules through the game's singletons and UI buttons: leases on the big
 * plot (土地4) and monthly rent on the two hometown plots (土地2 and 土地3). A test sets the day and the
 * cash, clicks a board or plot, reads the talk rows, presses panel or choice buttons, then
 * compares cash, lease flags, rounds left and stored rent. Cases inside one test share the same
 * game state, so a case has to end or reset its lease before the next one signs. Time moves in
 * rounds of three days, ten to a month.
 */
#include "FarmFixture.h"
#include "game/core/RoundManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/story/DialogManager.h"
#include "game/town/NPC_Manager.h"
#include "game/core/TaskManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

using engine::GameObject;

class LeaseTest : public FarmFixture {
public:
    void SetUp() override {
        FarmFixture::SetUp();
        farm = PlantingManager::Instance();
        rm = RoundManager::Instance();
        // High enough that rents do not run out across the long multi-lease tests; tests about
        // shortage set their own amount.
        values->currentA1Value = 10000000;
    }
    // Ends the talk rows, closes the value-change window.
    void Settle() {
        ReadTalk();
        Ui_Manager::Instance()->Close_WINDOWS_2_Return();
    }
    GameObject* LeaseButton(const char* name) {
        return Ui_Manager::Instance()->Panel_ActiveBigFarmland->FindChild(std::string("按钮/") + name);
    }
    // A null object gives false, so a missing button fails the caller's assertion without being
    // dereferenced.
    bool PressObject(GameObject* o) { return o && o->GetComponent<engine::Button>()->Press(); }
    // Signs a lease at the notice board as the player does: the board's row, the panel, the term.
    void Sign(int months) {
        farm->点击告示板();
        Settle();
        ASSERT_TRUE(Ui_Manager::Instance()->Panel_ActiveBigFarmland->activeSelf());
        ASSERT_TRUE(PressObject(LeaseButton("Btn_确认承租")));
        // The term buttons count quarters: 3, 6 and 9 months press Btn_1, Btn_2 and Btn_3.
        ASSERT_TRUE(PressObject(LeaseButton(("Btn_" + std::to_string(months / 3)).c_str())));
        Settle();
    }
    // The choice window's option i.
    bool Pick(int i) {
        // Any i other than 1 means the second option. The button must be active in the hierarchy,
        // so a choice window that did not open makes Pick return false.
        Ui_Manager* ui = Ui_Manager::Instance();
        engine::Button* b = (i == 1 ? ui->WINDOWS_7_Options1 : ui->WINDOWS_7_Options2).get();
        return b && b->gameObject()->activeInHierarchy() && b->Press();
    }
    std::string ChoiceTitle() { return Ui_Manager::Instance()->WINDOWS_7_Title->text; }
    void PressOption(int i) {
        // The options ignore presses for a short time after they appear, so the wait has to come
        // before the press.
        Seconds(0.45);
        ASSERT_TRUE(NPC_Manager::Instance()->OptionButton(i)->GetComponent<engine::Button>()->Press());
    }
    // One round's calendar step; returns the big farmland's rent the month end charged, or -1.
    int Round() {
        // From day 28 the step gives 31 and crosses the month end; from day 25 it gives 28 and
        // does not. The rent is read before CalendarStep because the month end can itself drop the
        // stored rent to 0 for a lease about to run out.
        const bool monthEnd = rm->Day + 3 > 30;
        const int rent = farm->P4_FarmlandRentMoney;
        rm->CalendarStep();
        Settle();
        return monthEnd ? rent : -1;
    }
    PlantingManager* farm = nullptr;
    RoundManager* rm = nullptr;
};

struct LeaseCase {
    int months;
    int day;
    // The signing month is paid by the days left in it, (31 - day) * rent / 30: day 28 at 17000
    // gives 3 * 17000 / 30 = 1700, and day 16 at 20000 gives 10000.
    int firstPayment;
    std::vector<int> monthEndRents;  // rents charged at the month ends the lease lives through
};

TEST_F(LeaseTest, LeasesRunRoundByRoundThroughTheMonthEnds) {
    // Longer terms have a lower monthly rent: 20000, 18000, 17000. A 3-month lease from day 1
    // meets month ends at rounds 10, 20 and 30; the one at round 20 drops the rent, so round 30
    // charges 0. From day 16 they fall at rounds 5, 15 and 25, and all three still charge.
    const LeaseCase cases[] = {
        {3, 1, 20000, {20000, 20000, 0}},
        {6, 1, 18000, {18000, 18000, 18000, 18000, 18000, 0}},
        {9, 1, 17000, {17000, 17000, 17000, 17000, 17000, 17000, 17000, 17000, 0}},
        {9, 28, 1700, {17000, 17000, 17000, 17000, 17000, 17000, 17000, 17000, 17000}},
        {3, 16, 10000, {20000, 20000, 20000}},
    };
    for (const LeaseCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.months) + " months from day " + std::to_string(c.day));
        rm->Day = c.day;
        const int cash = values->currentA1Value;
        const int limit = bag->LimitBackpackQuantity;
        Sign(c.months);
        EXPECT_EQ(cash - values->currentA1Value, c.firstPayment);
        EXPECT_EQ(farm->土地4是否已租用, 1);
        EXPECT_EQ(farm->土地4租期回合数, c.months * 10);
        // Signing also raises 农田仓库上限, and this reads the raised value. The big storehouse counts
        // towards the bag limit only while the lease runs, which is why the limit is back to its
        // old value after the last round.
        EXPECT_EQ(bag->LimitBackpackQuantity, limit + bag->农田仓库上限);
        EXPECT_TRUE(farm->NPC_Billboard承租后->activeSelf());
        std::vector<int> charged;
        for (int round = 1; round <= c.months * 10; ++round) {
            // Checked before the step, so the lease must still hold at the start of its last round
            // and end within it.
            EXPECT_EQ(farm->土地4是否已租用, 1) << "round " << round;
            const int rent = Round();
            if (rent >= 0) charged.push_back(rent);
        }
        EXPECT_EQ(farm->土地4是否已租用, 0);
        EXPECT_EQ(farm->土地4租期回合数, 0);
        EXPECT_EQ(farm->P4_FarmlandRentMoney, 0);
        EXPECT_TRUE(farm->NPC_Billboard->activeSelf());
        EXPECT_EQ(bag->LimitBackpackQuantity, limit);
        EXPECT_EQ(charged, c.monthEndRents);
        Seconds(2.5);
        Settle();
        // Back to the first day of a month for the next case.
        while (rm->Day != 1) Round();
    }
}

TEST_F(LeaseTest, EachLeaseSignedGrowsTheBigStorehouse) {
    const int before = bag->农田仓库上限;
    Sign(3);
    EXPECT_EQ(bag->农田仓库上限, before + 1000);
    // One round left lets the next Round end the lease, so the second signing starts from a free
    // plot without playing all 30 rounds.
    farm->土地4租期回合数 = 1;
    Round();
    Sign(3);
    EXPECT_EQ(bag->农田仓库上限, before + 2000);
}

// Extending in any month of a 3-month lease, at the rounds around its month ends, keeps the rent at 20000 for the months after, and the
// termination penalty with it, including after the month end that dropped the last month's rent.
TEST_F(LeaseTest, ExtensionInEachRoundKeepsTheRent) {
    // Month ends fall at rounds 10, 20 and 30, so the list has rounds just before, at and just
    // after the first two. With 30 rounds in the lease, k = 20 leaves 10 and k = 21 leaves 9, the
    // two sides of the branch below.
    for (int k : {0, 1, 9, 10, 11, 19, 20, 21, 25, 29}) {
        SCOPED_TRACE("extended after round " + std::to_string(k));
        while (rm->Day != 1) Round();
        Sign(3);
        for (int i = 0; i < k; ++i) Round();
        const int left = farm->土地4租期回合数;
        const int cash = values->currentA1Value;
        const int day = rm->Day;
        farm->点击承租后告示板();
        PressOption(1);
        ASSERT_TRUE(Pick(1));  // 确认续租
        // With 9 rounds or fewer left the rent has already been dropped, so extending asks a
        // second question and charges the rest of the current month. After 21 rounds the day is 4,
        // and 27 * 20000 / 30 = 18000 is paid.
        if (left <= 9) {
            EXPECT_EQ(ChoiceTitle().find("上期租金已缴清"), 0u) << ChoiceTitle();
            ASSERT_TRUE(Pick(1));
            EXPECT_EQ(cash - values->currentA1Value, (31 - day) * 20000 / 30);
        } else {
            EXPECT_EQ(values->currentA1Value, cash);
        }
        Settle();
        EXPECT_EQ(farm->土地4租期回合数, left + 30);
        EXPECT_EQ(farm->P4_FarmlandRentMoney, 20000);
        // The hometown rents are taken out so that what remains is the house rent plus the
        // restored farmland rent.
        EXPECT_EQ(values->NextMonthFixedCharges - farm->P2_FarmlandRentMoney - farm->P3_FarmlandRentMoney,
                  values->房租 + 20000);
        // End it for the next case.
        farm->土地4租期回合数 = 1;
        Round();
        Seconds(2.5);
        Settle();
    }
}

// The limit for ending early is more than 9 rounds left: 10 ends the lease, 9 is refused. Cash of
// 19999 is one short of the 20000 penalty.
struct EndCase {
    int roundsLeft;
    int cash;
    bool ends;
    const char* toast;
};

TEST_F(LeaseTest, TerminationCostsOneMonthAndIsRefusedInTheLastMonth) {
    const EndCase cases[] = {{30, 10000000, true, ""}, {10, 10000000, true, ""}, {9, 10000000, false, ""},
                             {20, 19999, false, "好像没有那么多钱支付违约金了"}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.roundsLeft);
        Sign(3);
        farm->土地4租期回合数 = c.roundsLeft;
        values->currentA1Value = c.cash;
        farm->点击承租后告示板();
        PressOption(2);
        ASSERT_TRUE(Pick(1));  // 确认退租
        // The second question, which names the penalty, comes up only when ending is still
        // allowed; in the last month the first answer already refuses.
        if (c.roundsLeft > 9) {
            EXPECT_NE(ChoiceTitle().find("20000元"), std::string::npos) << ChoiceTitle();
            ASSERT_TRUE(Pick(1));  // 现在退租
        }
        if (*c.toast) {
            EXPECT_TRUE(ToastShown(c.toast));
        }
        EXPECT_EQ(farm->土地4是否已租用, c.ends ? 0 : 1);
        EXPECT_EQ(values->currentA1Value, c.ends ? c.cash - 20000 : c.cash);
        Settle();
        Ui_Manager::Instance()->Hide_WINDOWS_7();
        // Refused cases leave the plot leased, so the lease fields and the board are reset by hand
        // for the next Sign.
        farm->土地4租期回合数 = 0;
        farm->土地4是否已租用 = 0;
        farm->P4_FarmlandRentMoney = 0;
        farm->NPC_Billboard->SetActive(true);
    }
}

struct RentCase {
    int day;
    int cash;
    int paid;
    bool warned;
};

TEST_F(LeaseTest, HometownPlotsRentByTheMonth) {
    // The rent is 1000 a month and the first payment covers the days left: day 28 pays 3 * 1000 /
    // 30 = 100. Cash of 1500 covers this month but leaves 500, less than the next rent, so a
    // warning comes first. Cash of 999 cannot cover this month and is refused.
    const RentCase cases[] = {{1, 100000, 1000, false}, {28, 100000, 100, false}, {1, 1500, 1000, true},
                              {1, 999, 0, false}};
    for (const RentCase& c : cases) {
        SCOPED_TRACE(c.day);
        farm->土地2是否已租用 = 0;
        farm->P2_FarmlandRentMoney = 0;
        rm->Day = c.day;
        values->currentA1Value = c.cash;
        farm->点击土地(2);
        Settle();
        GameObject* panel = Ui_Manager::Instance()->Panel_ActiveFarmland.get();
        ASSERT_TRUE(panel->activeSelf());
        ASSERT_TRUE(PressObject(panel->FindChild("Btn_确认租用")));
        if (c.warned) {
            EXPECT_EQ(ChoiceTitle(), "当前资金可应付本月租金,但下个月的租金可能会让你陷入困境,确认租用吗？");
            ASSERT_TRUE(Pick(1));
        }
        if (c.paid == 0) {
            EXPECT_TRUE(ToastShown("资金不足"));
        }
        EXPECT_EQ(c.cash - values->currentA1Value, c.paid);
        EXPECT_EQ(farm->土地2是否已租用, c.paid ? 1 : 0);
        // The stored rent is the full monthly amount even when the first payment was only part of
        // a month.
        EXPECT_EQ(farm->P2_FarmlandRentMoney, c.paid ? 1000 : 0);
        Settle();
        panel->SetActive(false);
    }
    // Giving the plot up loses its crop and its rent; the plot stays reclaimed.
    auto& plot = *farm->找到土地("NPC_Planting2");
    plot = 土地和作物信息数据类("NPC_Planting2", 100, "开垦完成", "水果", 100, 1);
    store->农具级别 = 1;
    farm->土地2是否已租用 = 1;
    farm->P2_FarmlandRentMoney = 1000;
    farm->点击土地(2);
    PressOption(4);
    EXPECT_EQ(ChoiceTitle(), "退租后无法使用土地,是否退租?");
    ASSERT_TRUE(Pick(1));
    EXPECT_TRUE(ToastShown("土地退租成功"));
    EXPECT_EQ(farm->土地2是否已租用, 0);
    EXPECT_EQ(farm->P2_FarmlandRentMoney, 0);
    EXPECT_EQ(plot.已种植作物, "无");
    EXPECT_EQ(plot.土地阶段, "开垦完成");
}

}  // namespace

namespace {

// Renting the second of the two hometown plots opens the big farmland on the town map once the
// rent's talk is read; the first plot alone does not, and it opens only once.
TEST_F(LeaseTest, RentingBothHometownPlotsOpensTheBigFarmland) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    // The second Settle matters: the unlock follows from reading the talk that the rent button
    // starts.
    auto rent = [&](int plot) {
        farm->点击土地(plot);
        Settle();
        GameObject* panel = Ui_Manager::Instance()->Panel_ActiveFarmland.get();
        ASSERT_TRUE(panel->activeSelf());
        ASSERT_TRUE(PressObject(panel->FindChild("Btn_确认租用")));
        Settle();
    };
    ASSERT_FALSE(maps->大农田是否解锁);
    rent(2);
    EXPECT_EQ(farm->土地2是否已租用, 1);
    EXPECT_FALSE(maps->大农田是否解锁);
    EXPECT_FALSE(maps->Btn_BigFarmland->activeSelf());
    rent(3);
    EXPECT_EQ(farm->土地3是否已租用, 1);
    EXPECT_TRUE(story->event8Judger);
    EXPECT_TRUE(maps->大农田是否解锁);
    EXPECT_TRUE(maps->Btn_BigFarmland->activeSelf());
    EXPECT_TRUE(TaskManager::Instance()->检测是否在进行指定任务("5"));
}

}  // namespace
