/*
 * Sells up to two enlargements of the big storehouse, each adding 5000 capacity for 10000 cash. A
 * touch passes the lease check and the level check before the option appears.
 */
#include "game/farm_trade/NPC_StoreHouseLevelUp.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/FarmSite.h"
#include "game/town/NpcOptions.h"

void NPC_StoreHouseLevelUp::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_StoreHouseLevelUp",
                                             [this] { OnTouch(); });
}

void NPC_StoreHouseLevelUp::OnTouch() {
    if (!farm_site::RequireLease()) return;
    // BackpackLevel counts the purchases and is the cap; the capacity itself is not tested.
    if (A2_SceneObjectManager::Instance()->BackpackLevel >= 2) {
        farm_site::Toast("你的仓库已经像一搜轮船一样大了,不需要再升级了");
        return;
    }
    npc::ShowOptions({{"升级仓库", "现金:-10000;", "名声+++ :;农才++ :;\n仓库容量:5000;",
                       {npc::Require([] { return farm_site::Cash() > 9999; }, "资金不足")},
                       "1;",
                       {[] {
                           BackPackManager* bag = BackPackManager::Instance();
                           // Capacity and level go up together, and both before
                           // UpdateBackpackQuantity, which then finds the new limit.
                           bag->农田仓库上限 += 5000;
                           A2_SceneObjectManager::Instance()->BackpackLevel += 1;
                           ValueManager* values = ValueManager::Instance();
                           values->WIN2_ValueShow("LimitBackpackQuantity", 5000);
                           bag->UpdateBackpackQuantity();
                           // Takes the price in the same string that adds 50 each to B5 and C1.
                           values->属性变更整合封装函数("WIN2", "A1:-10000;B5:50;C1:50;");
                       }}}});
}
