/*
 * Adds up what the player owes at a month end and settles it. One method rebuilds the stored total
 * from the rents and desk salaries; the other charges that total, then drops rents whose lease is
 * about to end and rebuilds it for the next month. The debt test comes last, because it judges the
 * cash left after the payment.
 */
#include <string>

#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/story/DialogManager.h"
#include "game/story/Outcome_Manager.h"

namespace {

constexpr DialogRow kSettlementRow = 29_row;
// Deeper than this at a month end counts towards bankruptcy; two month ends in a row end the game.
constexpr int kDebtLimit = -5000;
constexpr int kBankruptMonths = 2;

// A lease that runs out before the next month end no longer owes next month's rent.
bool EndsBeforeNextMonth(int roundsLeft) {
    // 11 rounds left gives true and 12 gives false; 0 gives false too.
    return roundsLeft >= 1 && roundsLeft <= 11;
}

}  // namespace

void ValueManager::UpdateNextMonthFixedCharges() {
    UiWorkingRoomManager* studio = UiWorkingRoomManager::Instance();
    PlantingManager* farm = PlantingManager::Instance();
    int total = 房租;
    total = engine::SaturatingAdd(total, studio->UiWorkingRoomRent);
    for (const Workstation& desk : studio->Workstations) total = engine::SaturatingAdd(total, desk.ReallySalaryNum);
    total = engine::SaturatingAdd(total, farm->P2_FarmlandRentMoney);
    total = engine::SaturatingAdd(total, farm->P3_FarmlandRentMoney);
    total = engine::SaturatingAdd(total, farm->P4_FarmlandRentMoney);
    NextMonthFixedCharges = total;
    SetLabel(NextMonthFixedChargesText, "NextMonthFixedChargesText", std::to_string(total));
}

void ValueManager::SettlementNextMonthFixedCharges() {
    DialogManager::Instance()->Play(kSettlementRow);

    // The stored total is charged as it stands, so a rent or salary changed without a later
    // UpdateNextMonthFixedCharges is missing from it. Charging before the rents are zeroed still
    // bills the ending lease.
    ChangeValue("WIN2", "A1固定支出", -NextMonthFixedCharges);

    PlantingManager* farm = PlantingManager::Instance();
    if (EndsBeforeNextMonth(farm->土地4租期回合数)) {
        // The row reads the rent, so it is listed before the field is zeroed.
        WIN2_ValueShow("NextMonthFixedCharges", -farm->P4_FarmlandRentMoney);
        farm->P4_FarmlandRentMoney = 0;
        UpdateNextMonthFixedCharges();
    }
    UiWorkingRoomManager* studio = UiWorkingRoomManager::Instance();
    if (EndsBeforeNextMonth(studio->工作室租期)) {
        WIN2_ValueShow("NextMonthFixedCharges", -studio->UiWorkingRoomRent);
        studio->UiWorkingRoomRent = 0;
        UpdateNextMonthFixedCharges();
    }
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();

    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // Exactly -5000 resets the counter, -5001 raises it.
    if (currentA1Value < kDebtLimit) {
        store->负债结局判定索引 += 1;
        if (store->负债结局判定索引 >= kBankruptMonths) Outcome_Manager::Instance()->OutCome2();
    } else {
        store->负债结局判定索引 = 0;
    }
}
