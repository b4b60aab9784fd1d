#pragma once
#include <nlohmann/json.hpp>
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
    std::string 物品图标;  // the picture: sprite path "ItemIcon/<icon>", empty when there is none
    std::string 物品类型;
    int 商店数量 = 0;
    std::string 商品状态;
    std::string 礼物效果;
    std::string 是否显示;
    // The table's icon name. A save keeps this name, never the picture, and a restore loads the
    // picture again from it.
    std::string 图标名称;

    物品和商品信息类() = default;
    物品和商品信息类(std::string 名称, std::string 描述, std::string 其他描述, int 数量, int 价格,
                     std::string 图标, std::string 类型, int 商店数, std::string 状态, std::string 礼物,
                     std::string 显示);
};

// Saved as the icon name under "物品图标"; the picture is reloaded from it.
void to_json(nlohmann::json& j, const 物品和商品信息类& r);
void from_json(const nlohmann::json& j, 物品和商品信息类& r);
void to_json(nlohmann::ordered_json& j, const 物品和商品信息类& r);
void from_json(const nlohmann::ordered_json& j, 物品和商品信息类& r);

// The item catalogue every shop, storehouse and gift bag works on.
class ItemAndShopManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<ItemAndShopManager> _instance;
    static ItemAndShopManager* Instance() {
        return engine::FindOrCreateInstance(_instance, "ItemAndShopManager");
    }

    std::vector<物品和商品信息类> 物品和商品信息类ListT;

    std::string 物品信息CSV文件;  // the item table's text, assigned in the scene
    std::vector<std::string> 物品信息按行分割后的数组;

    engine::Ref<engine::GameObject> 背包商品预制件, 背包商品父物体;
    engine::Ref<engine::GameObject> 商品界面预制件, 商品界面父物体;
    engine::Ref<engine::GameObject> 礼物物品预制件, 礼物物品父物体;

    std::string SaveTypeName() const override { return "ItemAndShopManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override {
        f.Field("物品和商品信息类ListT", 物品和商品信息类ListT);
    }

    void Awake() override;

    // The picture of an icon name: "ItemIcon/<icon>", or empty when the sprite does not exist.
    static std::string 图标图片(const std::string& 图标名称);

    void Add物品和商品信息(std::string 物品名称, std::string 物品描述, std::string 物品其他描述, int 物品数量,
                           int 物品价格, std::string 物品图标, std::string 物品类型, int 商店数量,
                           std::string 商品状态, std::string 礼物效果, std::string 是否显示);
    void 读取物品表信息并存入物品初始信息到类();

    // The first record with exactly this name, or null (logged: the table lacks a name the code uses).
    物品和商品信息类* 根据物品名字找到数据类中的数据(const std::string& 物品名称);
    void 根据物品名字修改物品数据(const std::string& 物品名称, int 物品数量, const std::string& 物品状态);

    void 打开背包调用的函数(const std::string& 窗口名称);
    void 背包中创建物品实例(const std::string& 窗口位置, const std::string& 物品名称,
                            const std::string& 物品描述, const std::string& 物品其他描述, int 物品数量,
                            int 物品价格, const std::string& 物品图标, const std::string& 物品类型,
                            int 商店数量, const std::string& 商品状态);
    // The gift bag's entries of that item show its count as it is now (after a gift was given).
    void RefreshGiftEntryCount(const std::string& 物品名称, int 物品数量);

    // Fame factors of the shops, single precision: buy 1/(1+C1/1000) in [0.3,1], sell 1+C1/1000 in [1,3].
    static float 购买名声系数(int C1);
    static float 出售名声系数(int C1);
};
