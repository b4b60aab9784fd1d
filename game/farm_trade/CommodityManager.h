#pragma once
#include <string>

#include "engine/Engine.h"

struct 物品和商品信息类;

// The town's trade: per-round prices that follow fame, the shop detail panel with its quantity
// selector, buying and selling, the temporary vendor's restock and the lottery's fields.
class CommodityManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<CommodityManager> _instance;
    static CommodityManager* Instance() { return engine::FindOrCreateInstance(_instance, "CommodityManager"); }

    using ObjRef = engine::Ref<engine::GameObject>;

    int 是否更新商品价格 = 0;  // the price roll runs only at 1
    int TodayG1_Price = 0, TodayG2_Price = 0;
    int SelledGoodsNum = 0;      // crops sold in total
    int LastSelledGoodsNum = 0;  // SelledGoodsNum at the last fame award
    int Price = 0;               // unit price in the detail panel
    int Quantity = 0;            // quantity chosen in the detail panel
    int G1_Price = 0, G2_Price = 0, G3_Price = 0;
    int LastUpdatePriceRoundNum = 0, LastGrainBuyerActiveTrueRoundNum = 0;

    // Lottery.
    int 彩票中奖索引 = 0;    // ticket bought this round, 1..4; 0 none
    int 你本期中奖金额 = 0;  // winnings of the last draw
    int 可提现金额 = 0;      // winnings not yet withdrawn
    int 累积买彩票次数 = 0;
    ObjRef 彩票开奖界面;
    engine::Ref<engine::Text> 你本期中奖金额文本, 可提现金额文本;
    engine::Ref<engine::Button> 提现按钮;

    // Detail panel.
    ObjRef GoodsDetailed, CloseBtn, GoodsDetailDown, GoodsDetailRight;
    engine::Ref<engine::Text> GoodsNameText, DetailText, AtherText, TotalPriceText;
    engine::Ref<engine::InputField> QuantityText;
    engine::Ref<engine::Button> ReNumBtn, AddNumBtn, AllNumBtn, SellBtn;
    // Price labels of the older fixed-slot crop sale.
    engine::Ref<engine::Text> G1_PriceText, G2_PriceText;

    ObjRef GoodsIcons;  // parent of the shop window's goods icons
    ObjRef WINDOWS_8_Shop_TitleText;  // shop title label
    ObjRef ShopPainting;              // shopkeeper portrait

    std::string SaveTypeName() const override { return "CommodityManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

    void Start() override;

    void 彩票开奖();
    void 刷新开奖界面信息和提现按钮监听器();
    void 提现();
    void 打开彩票开奖界面();
    void 判断临时商人商品是否显示的函数();
    void 更新商品价格();
    void 整合显示商品购买或出售详情界面(engine::GameObject* entry, const std::string& 物品名称,
                                      const std::string& 出售或购买);
    void AdjustmentItemDetailPanelVoid(engine::GameObject* entry);
    void QuantityChange(int Num, int maxNum);
    void InputQuantityChange();
    void UpdateSelledGoodsNum(int num);
    void C1C2UpPrice_RandomEvent();
    void CloseGoodsDetailed();

    // The quantity field's text, and setting it (the field and its shown label).
    std::string QuantityFieldText() const;
    void SetQuantityField(const std::string& text);

private:
    void 确认交易(const std::string& 物品名称, int max, engine::Ref<engine::GameObject> entry);
    void 购买(物品和商品信息类& r, int n, engine::GameObject* entry);
    void 购买彩票(物品和商品信息类& r);
    void Pay(int amount);
};
