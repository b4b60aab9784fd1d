#pragma once
#include <string>

#include "engine/Engine.h"

// Warehouse, backpack and the scrap pickups of the town.
class BackPackManager : public engine::Component {
public:
    static inline engine::Ref<BackPackManager> _instance;
    static BackPackManager* Instance() { return engine::FindOrCreateInstance(_instance, "BackPackManager"); }

    std::string Goods1_Icon, Goods2_Icon, Goods3_Icon;  // seasonal vegetables, fruit, grain

    void 刷新废品的函数();
    // Touch on a storehouse, backpack or gift-bag entry.
    void 点击背包或仓库物品图标(engine::GameObject* entry, const std::string& 物品名称, const std::string& 物品类型);
};
