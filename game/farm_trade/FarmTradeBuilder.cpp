#include "game/farm_trade/FarmTradeBuilder.h"

#include "game/farm_trade/ItemAndShopManager.h"

namespace game::farm_trade {

namespace {

// The item catalogue reads its table when the scene creates it, before the save is restored.
void BuildItemCatalogue() {
    auto* items = engine::GameObject::Create("ItemAndShopManager")->AddComponent<ItemAndShopManager>();
    if (auto text = engine::Assets::LoadText("tables/items.csv"))
        items->物品信息CSV文件 = *text;
    else
        engine::Log::Error("物品表读取失败: tables/items.csv");
}

}  // namespace

void BuildMainScene(SceneContext& /*ctx*/) {
    BuildItemCatalogue();
}

}  // namespace game::farm_trade
