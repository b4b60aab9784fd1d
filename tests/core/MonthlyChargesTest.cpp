/*
 * Covers the fixed charges due at each month end: how the total is added up, how it is paid, and
 * what follows from the payment. UpdateNextMonthFixedCharges collects rents and salaries from the
 * value manager, the studio and the farm into one stored total. SettlementNextMonthFixedCharges
 * then pays that total, judges the remaining cash for bankruptcy and drops leases that are about
 * to end. The tests therefore update first and settle second.
 */
#include <vector>

#include "core/HealthFixture.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/farm_trade/PlantingManager.h"

namespace {

class MonthlyChargesTest : public HealthFixture {
protected:
    // These pointers belong to the current scene. SetUp fetches them again, which matters because
    // some tests rebuild the scene inside a loop.
    UiWorkingRoomManager* studio = nullptr;
    PlantingManager* farm = nullptr;
    engine::Text* chargesText = nullptr;

    void SetUp() override {
        HealthFixture::SetUp();
        studio = UiWorkingRoomManager::Instance();
        farm = PlantingManager::Instance();
        chargesText = engine::GameObject::Create("NextMonthFixedChargesText")->AddComponent<engine::Text>();
        vm->NextMonthFixedChargesText = chargesText;
        // The home rent of 800 is the base amount in every total below.
        vm->房租 = 800;
    }
};

TEST_F(MonthlyChargesTest, TotalSumsRentsAndSalaries) {
    vm->UpdateNextMonthFixedCharges();
    EXPECT_EQ(vm->NextMonthFixedCharges, 800) << "no studio, no staff, no plots: the home rent alone";
    studio->UiWorkingRoomRent = 3000;
    studio->Workstations[0].ReallySalaryNum = 2000;
    studio->Workstations[7].ReallySalaryNum = 2500;
    farm->P2_FarmlandRentMoney = 100;
    farm->P3_FarmlandRentMoney = 200;
    farm->P4_FarmlandRentMoney = 1500;
    vm->UpdateNextMonthFixedCharges();
    EXPECT_EQ(vm->NextMonthFixedCharges, 800 + 3000 + 2000 + 2500 + 100 + 200 + 1500);
    // The label shows the plain sum: 800 + 3000 + 4500 in salaries + 1800 for the plots = 10100.
    EXPECT_EQ(chargesText->text, "10100");
}

TEST_F(MonthlyChargesTest, SettlementPlaysRowAndPays) {
    vm->currentA1Value = 5000;
    vm->UpdateNextMonthFixedCharges();
    vm->SettlementNextMonthFixedCharges();
    EXPECT_EQ(vm->currentA1Value, 4200);
    EXPECT_EQ(vm->累积赚钱总量, 0) << "charges are no earnings";
    EXPECT_EQ(DialogManager::Instance()->dialogIndex, 29);
}

// Cash judged after paying: only month ends below -5000 in a row count, the second one ends the game.
TEST_F(MonthlyChargesTest, BankruptcyAfterTwoDeepMonthsInARow) {
    struct Case {
        const char* what;
        std::vector<int> cashAfterPaying;
        std::vector<int> counter;
        int endsAt;  // month index of the ending, -1 none
    };
    const Case cases[] = {
        {"-5001 twice", {-5001, -5001}, {1, 2}, 1},
        {"recovering in between", {-5001, -4000, -6000}, {1, 0, 1}, -1},
        {"exactly -5000 is not deep debt", {-5000, -5000, -5000}, {0, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();  // a fresh scene per case
        SetUp();
        vm->UpdateNextMonthFixedCharges();
        for (size_t month = 0; month < c.cashAfterPaying.size(); ++month) {
            // The charges are added beforehand so that paying lands on the wanted figure. For
            // -5001 the cash starts at -4201, which is not yet deep debt, so a judgement made
            // before paying would leave the counter at 0.
            vm->currentA1Value = c.cashAfterPaying[month] + vm->NextMonthFixedCharges;
            vm->SettlementNextMonthFixedCharges();
            EXPECT_EQ(vm->currentA1Value, c.cashAfterPaying[month]);
            EXPECT_EQ(A2_SceneObjectManager::Instance()->负债结局判定索引, c.counter[month])
                << "month " << month;
            // Once started, the ending counts as started for the later months too, hence the
            // comparison with endsAt instead of equality.
            EXPECT_EQ(EndingStarted(), c.endsAt >= 0 && static_cast<int>(month) >= c.endsAt)
                << "month " << month;
        }
    }
}

// A lease that ends before the next month end drops out of the next total after this payment.
TEST_F(MonthlyChargesTest, LeasesEndingBeforeNextMonthLeaveTheTotal) {
    struct Case {
        int roundsLeft;
        bool dropped;
    };
    // The edges of the rule: 1 to 11 rounds left end the lease, 12 reach the next month end and
    // stay. At 0 no lease is running out, so the rent is kept.
    const Case cases[] = {{0, false}, {1, true}, {11, true}, {12, false}};
    for (const Case& c : cases) {
        // Studio and farmland leases follow the same rule, so every case runs once for each.
        for (bool isStudio : {false, true}) {
            SCOPED_TRACE(std::string(isStudio ? "studio " : "farm ") + std::to_string(c.roundsLeft));
            TearDown();  // a fresh scene per case
            SetUp();
            if (isStudio) {
                studio->UiWorkingRoomRent = 3000;
                studio->工作室租期 = c.roundsLeft;
            } else {
                farm->P4_FarmlandRentMoney = 3000;
                farm->土地4租期回合数 = c.roundsLeft;
            }
            vm->currentA1Value = 10000;
            vm->UpdateNextMonthFixedCharges();
            vm->SettlementNextMonthFixedCharges();
            EXPECT_EQ(vm->currentA1Value, 10000 - 3800) << "this month's rent is still paid";
            EXPECT_EQ(vm->NextMonthFixedCharges, c.dropped ? 800 : 3800);
            EXPECT_EQ(isStudio ? studio->UiWorkingRoomRent : farm->P4_FarmlandRentMoney,
                      c.dropped ? 0 : 3000);
        }
    }
}

}  // namespace
