#include "game/farm_trade/CommodityManager.h"

void CommodityManager::彩票开奖() {
    engine::NotBuiltYet("CommodityManager.彩票开奖");
}

void CommodityManager::判断临时商人商品是否显示的函数() {
    engine::NotBuiltYet("CommodityManager.判断临时商人商品是否显示的函数");
}

void CommodityManager::更新商品价格() {
    engine::NotBuiltYet("CommodityManager.更新商品价格");
}

void CommodityManager::整合显示商品购买或出售详情界面(engine::GameObject* /*entry*/, const std::string& /*物品名称*/,
                                                     const std::string& /*出售或购买*/) {
    engine::NotBuiltYet("CommodityManager.整合显示商品购买或出售详情界面");
}
