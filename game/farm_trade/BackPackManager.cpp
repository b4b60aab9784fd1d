#include "game/farm_trade/BackPackManager.h"

void BackPackManager::刷新废品的函数() {
    engine::NotBuiltYet("BackPackManager.刷新废品的函数");
}

void BackPackManager::点击背包或仓库物品图标(engine::GameObject* /*entry*/, const std::string& /*物品名称*/,
                                           const std::string& /*物品类型*/) {
    engine::NotBuiltYet("BackPackManager.点击背包或仓库物品图标");
}
