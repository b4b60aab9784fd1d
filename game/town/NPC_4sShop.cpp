/*
 * Polls the dealer's bubble each frame and turns a touch into a greeting followed by the car menu.
 * The greeting row depends on cash, and the menu opens when its chain ends. Prices are worked out
 * as the menu is built, then the same number goes into the text, the cash condition and the
 * purchase.
 */
#include "game/town/NPC_4sShop.h"

#include <cmath>

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/Purchase.h"
#include "game/town/TownKit.h"

void NPC_4sShop::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_4s店", [this] { OnTouch(); });
}

// With the flag at 1, 40000 becomes 28000, 150000 becomes 105000 and 300000 becomes 210000; at 0
// the base comes back unchanged. The cast drops any fraction.
int NPC_4sShop::CarPrice(int base, int discount) {
    const double f = 1 - 0.3 * discount;
    return static_cast<int>(f * base);
}

void NPC_4sShop::OnTouch() {
    npc::AdvanceTask("999023");
    const int cash = ValueManager::Instance()->currentA1Value;
    // Bounds are exclusive, so a cash of exactly 150000 already gets 1103001.
    const DialogRow row = cash < 10000 ? 1101001_row : cash < 150000 ? 1102001_row : cash < 250000 ? 1103001_row : 1104001_row;
    engine::Ref<NPC_4sShop> self(this);
    npc::PlayChainThen(row, [self] {
        if (self) self->买车按钮();
    });
}

namespace {

// Buying car grade `grade` at `price`: the tree tells it, its end settles it.
void BuyCar(int grade, int price) {
    npc::Purchase("买车", price, [grade, price] {
        A2_SceneObjectManager::Instance()->车子等级 = grade;
        // Set to 3 whatever the grade; 车子等级 is what tells the three cars apart.
        MapsSwitchManager::Instance()->载具级别 = 3;
        ValueManager::Instance()->属性变更整合封装函数("WIN2", "A1:-" + std::to_string(price) + ";");
    });
}

}  // namespace

void NPC_4sShop::买车按钮() {
    const int discount = A2_SceneObjectManager::Instance()->气质大叔给你买车打折;
    一级车价格 = CarPrice(kBasePrices[0], discount);
    二级车价格 = CarPrice(kBasePrices[1], discount);
    三级车价格 = CarPrice(kBasePrices[2], discount);
    // A strict comparison: an owner of grade 2 can still buy grade 3, but neither grade 2 again
    // nor grade 1.
    const auto carBelow = [](int grade, const char* toast) {
        return npc::Require([grade] { return A2_SceneObjectManager::Instance()->车子等级 < grade; }, toast);
    };
    const auto cashFor = [](int price) { return npc::CashAtLeast(price, "还差点钱"); };
    // Local copies for the lambdas to capture, so a later recalculation of the fields cannot alter
    // a price already offered.
    const int p1 = 一级车价格, p2 = 二级车价格, p3 = 三级车价格;
    npc::ShowOptions({
        {"家用经济型二手车", "现金:-" + std::to_string(p1) + ";", "", {carBelow(1, "已经有车了"), cashFor(p1)}, "1;",
         {[p1] { BuyCar(1, p1); }}},
        {"中端舒适型汽车", "现金:-" + std::to_string(p2) + ";", "", {carBelow(2, "已经有更好的了"), cashFor(p2)}, "1;",
         {[p2] { BuyCar(2, p2); }}},
        {"高端纯享型汽车", "现金:-" + std::to_string(p3) + ";", "", {carBelow(3, "已经有更好的了"), cashFor(p3)}, "1;",
         {[p3] { BuyCar(3, p3); }}},
    });
}
