/*
 * On a touch, plays a dialogue whose callback opens the shop window; the key's last part selects
 * the grain buyer's title and goods.
 */
#include "game/farm_trade/NPC_GrainBuyer.h"

#include "game/farm_trade/ItemAndShopManager.h"
#include "game/story/DialogManager.h"
#include "game/town/NPC_Manager.h"

void NPC_GrainBuyer::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_GrainBuyer", [this] { OnTouch(); });
}

void NPC_GrainBuyer::OnTouch() {
    DialogManager::Instance()->Play(57_row, [] { ItemAndShopManager::Instance()->打开背包调用的函数("WIN8粮食收购商"); });
}
