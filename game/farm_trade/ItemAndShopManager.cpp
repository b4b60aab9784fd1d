#include "game/farm_trade/ItemAndShopManager.h"

物品和商品信息类* ItemAndShopManager::根据物品名字找到数据类中的数据(const std::string& 物品名称) {
    for (auto& item : 物品和商品信息类ListT)
        if (item.物品名称 == 物品名称) return &item;
    return nullptr;
}
