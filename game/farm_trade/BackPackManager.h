#pragma once
#include <string>

#include "engine/Engine.h"

// Warehouse, backpack and the scrap pickups of the town. Only the three crops count against the
// storehouse capacity; everything else in the backpack is free to hold.
class BackPackManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<BackPackManager> _instance;
    static BackPackManager* Instance() { return engine::FindOrCreateInstance(_instance, "BackPackManager"); }

    using ObjRef = engine::Ref<engine::GameObject>;

    int CurrentBackpackQuantity = 0;  // crops held at the last recount
    int LimitBackpackQuantity = 0;    // capacity at the last recount
    int 旧宅仓库上限 = 0;             // the old house's storehouse
    int 农田仓库上限 = 0;             // the big storehouse; counts only while plot 4 is leased
    bool AcitveRenovationWarehouse = false;
    int 已出售数量 = 0;                      // scrap sold in total
    int 上次计算名声时已出售废品数量 = 0;    // 已出售数量 at the last fame award

    engine::Ref<engine::Text> BackpackQuantityText;
    ObjRef WINDOWS_5_Backpack;
    ObjRef GoodsDetailed, CloseBtn;
    ObjRef GoodsDetailDown, GoodsDetailRight;
    engine::Ref<engine::Text> GoodsNameText, GoodsNumText, DetailText, AtherText;
    ObjRef 废品预制件;
    int spawnCount = 0;
    engine::Vector2 rangeX, rangeY;

    // Sprites the value-change rows show for the three crops.
    std::string Goods1_Icon, Goods2_Icon, Goods3_Icon;

    // The crops that count against the capacity.
    static constexpr const char* kCrops[] = {"应季蔬菜", "应季水果", "满满一袋大米"};

    std::string SaveTypeName() const override { return "BackPackManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

    void Awake() override;

    void 仓库物品增减的函数(const std::string& 物品名称, int 数量);
    void 背包物品增减的函数(const std::string& 物品名称, int 数量);
    void UpdateBackpackQuantity();
    // Touch on a storehouse, backpack or gift-bag entry.
    void 点击背包或仓库物品图标(engine::GameObject* entry, const std::string& 物品名称, const std::string& 物品类型);
    void 更新物品详情文本(const std::string& 物品名称);
    void 刷新废品的函数();
    void 废品出售数量统计并计算获得名声(int num);
    void 测试仓库作物增减(const std::string& 加还是减);
    void 测试背包物品增减(const std::string& 加还是减);
    void CloseGoodsDetailed();

    // Puts a popup beside the touched entry and keeps it on the screen.
    static void PlacePopupAt(engine::GameObject* popup, engine::GameObject* entry, float heightFactor);

private:
    int 物品增减(const std::string& 物品名称, int 数量);
};
