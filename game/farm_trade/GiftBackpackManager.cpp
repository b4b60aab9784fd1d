#include "game/farm_trade/GiftBackpackManager.h"

void GiftBackpackManager::更新礼物详情信息(const std::string& /*物品名称*/) {
    engine::NotBuiltYet("GiftBackpackManager.更新礼物详情信息");
}
