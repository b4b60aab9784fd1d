/*
 * Sells three grades of house at a discounted price. A touch switches the person colliders off and
 * plays a talk chosen by the player's cash, after which 买房按钮 fills one option per house. The price
 * computed there serves the label, the cash check and the deduction alike, so the three agree.
 */
#include "game/town/NPC_SalesCenter.h"

#include "engine/Numerics.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/town/Purchase.h"
#include "game/town/TownKit.h"

void NPC_SalesCenter::Update() {
    NPC_Manager::Instance()->FirstHitTouchTest(activationDistance, gameObject(), "NPC_售楼部", [this] { OnTouch(); });
}

// Price and reduction are rounded separately, so with half units their sum can differ from base by
// one.
int NPC_SalesCenter::HousePrice(float base, float p) { return engine::RoundToInt((1 - p) * base); }
int NPC_SalesCenter::HouseReduction(float base, float p) { return engine::RoundToInt(p * base); }

void NPC_SalesCenter::OnTouch() {
    NPC_Manager::Instance()->NPC_Collider2D_SetFalse();
    const int cash = ValueManager::Instance()->currentA1Value;
    // Upper bounds are exclusive: cash of exactly 30000 already gets the second row.
    const DialogRow row = cash < 30000    ? 1095001_row
                          : cash < 400000 ? 1096001_row
                          : cash < 600000 ? 1097001_row
                          : cash < 1000000 ? 1098001_row
                                           : 1099001_row;
    engine::Ref<NPC_SalesCenter> self(this);
    npc::PlayChainThen(row, [self] {
        if (self) self->买房按钮();
    });
}

void NPC_SalesCenter::买房按钮() {
    // Used as a fraction, not a whole percentage: 0.1 on a base of 1000 asks 900 and shows a
    // reduction of 100.
    const float p = ComputerPanelManager::Instance()->购房优惠百分比;
    平房价格 = (1 - p) * kBasePrices[0];
    复式结构住宅价格 = (1 - p) * kBasePrices[1];
    三层别墅价格 = (1 - p) * kBasePrices[2];
    static const char* const kTitles[3] = {"平房", "复式结构住宅", "三层别墅"};
    npc::OptionTable options;
    for (int i = 0; i < 3; ++i) {
        // Grades run from 1 to 3 in price-table order. An owner of grade 2 passes the check below
        // only for grade 3.
        const int grade = i + 1;
        const int price = HousePrice(kBasePrices[i], p);
        const int reduction = HouseReduction(kBasePrices[i], p);
        options.push_back(
            {kTitles[i], "现金:" + std::to_string(-price) + ";公务员购房补贴优惠:;",
             "购房价格降低" + std::to_string(reduction) + ":;",
             {npc::Require([grade] { return A2_SceneObjectManager::Instance()->房子等级 < grade; }, "已经有不比这个差的房子了"),
              npc::CashAtLeast(price, "还差点钱")},
             "1;",
             {[grade, price] {
                 // Captures grade and price by value because both are locals of one loop pass,
                 // while the callback runs after the loop has ended.
                 npc::Purchase("买房", price, [grade, price] {
                     ValueManager::Instance()->属性变更整合封装函数("WIN2", "A1:" + std::to_string(-price) + ";");
                     A2_SceneObjectManager::Instance()->房子等级 = grade;
                 });
             }}});
    }
    npc::ShowOptions(options);
}
