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
