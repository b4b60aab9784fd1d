#pragma once
#include <string>

#include "engine/Engine.h"

// Shops' per-round prices, the temporary vendor and the lottery.
class CommodityManager : public engine::Component {
public:
    static inline engine::Ref<CommodityManager> _instance;
    static CommodityManager* Instance() { return engine::FindOrCreateInstance(_instance, "CommodityManager"); }

    engine::Ref<engine::GameObject> GoodsIcons;   // parent of the shop window's goods icons
    engine::Ref<engine::GameObject> 彩票开奖界面;  // lottery result screen

    engine::Ref<engine::GameObject> WINDOWS_8_Shop_TitleText;  // shop title label
    engine::Ref<engine::GameObject> ShopPainting;              // shopkeeper portrait

    int 你本期中奖金额 = 0;  // winnings of the last draw
    int 彩票中奖索引 = 0;    // ticket bought this round, 1..4; 0 none
    int 是否更新商品价格 = 0;  // the price roll runs only at 1

    void 彩票开奖();
    void 判断临时商人商品是否显示的函数();
    void 更新商品价格();
    void 整合显示商品购买或出售详情界面(engine::GameObject* entry, const std::string& 物品名称,
                                      const std::string& 出售或购买);
};
