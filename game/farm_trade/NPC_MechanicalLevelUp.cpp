/*
 * Offers a machinery upgrade for 10000 cash on a touch, after checking the lease and the level.
 * The checks run before the dialogue, so a refused player gets no offer.
 */
#include "game/farm_trade/NPC_MechanicalLevelUp.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/FarmSite.h"
#include "game/story/DialogManager.h"
#include "game/town/NpcOptions.h"

void NPC_MechanicalLevelUp::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_MechanicalLevelUp",
                                             [this] { OnTouch(); });
}

void NPC_MechanicalLevelUp::OnTouch() {
    if (!farm_site::RequireLease()) return;
    // Each purchase adds 1, so a player at level 0 can buy twice.
    if (A2_SceneObjectManager::Instance()->MechanicalLevel >= 2) {
        farm_site::Toast("你的农业器械已经是最新最强的了");
        return;
    }
    DialogManager::Instance()->Play(53_row, [] {
        npc::ShowOptions({{"升级农业器械", "现金:-10000;", "名声+++ :;农才++:;",
                           {npc::Require([] { return farm_site::Cash() > 9999; }, "资金不足")},
                           "1;",
                           {[] {
                               // The level is raised directly and WIN2_ValueShow gets the step of
                               // 1; the cash and the other values change through the string below.
                               A2_SceneObjectManager::Instance()->MechanicalLevel += 1;
                               ValueManager* values = ValueManager::Instance();
                               values->WIN2_ValueShow("MechanicalLevel", 1);
                               values->属性变更整合封装函数("WIN2", "A1:-10000;B5:500;C1:500;");
                           }}}});
    });
}
