#include "game/core/ValueManager.h"

void ValueManager::UpdateNextMonthFixedCharges() { engine::NotBuiltYet("ValueManager.UpdateNextMonthFixedCharges"); }

void ValueManager::SettlementNextMonthFixedCharges() {
    engine::NotBuiltYet("ValueManager.SettlementNextMonthFixedCharges");
}
