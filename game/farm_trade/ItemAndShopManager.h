#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"

// One item of the catalogue with the player's count and its shop state.
struct 物品和商品信息类 {
    std::string 物品名称;
    std::string 物品描述;
    std::string 物品其他描述;
    int 物品数量 = 0;
    int 物品价格 = 0;
    std::string 物品图标;
    std::string 物品类型;
    int 商店数量 = 0;
    std::string 商品状态;
    std::string 礼物效果;
    std::string 是否显示;
};

// The item catalogue every shop, storehouse and gift bag works on.
class ItemAndShopManager : public engine::Component {
public:
    static inline engine::Ref<ItemAndShopManager> _instance;
    static ItemAndShopManager* Instance() {
        return engine::FindOrCreateInstance(_instance, "ItemAndShopManager");
    }

    std::vector<物品和商品信息类> 物品和商品信息类ListT;

    // The first record with exactly this name, or null.
    物品和商品信息类* 根据物品名字找到数据类中的数据(const std::string& 物品名称);
};
