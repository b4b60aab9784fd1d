#pragma once
// The phone's online shop and takeaway: the records they keep and the tables of their goods.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A purchase waiting for the next round's delivery: the good's key and the units bought.
struct 拼多多购买物品暂存类 {
    std::string 物品名称;
    int 物品数量 = 0;
    拼多多购买物品暂存类() = default;
    拼多多购买物品暂存类(std::string 名称, int 数量) : 物品名称(std::move(名称)), 物品数量(数量) {}
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(拼多多购买物品暂存类, 物品名称, 物品数量)

// One good of the shop as the scene sets it: price, home-page price label, picture, units owned
// and the most one may own. Owned and the maximum are saved as `<key>拥有数量` / `<key>最大拥有数量`.
struct 拼多多商品 {
    int 价格 = 0;
    engine::Ref<engine::Text> 价格文本;
    std::string 商品图标;
    int 拥有数量 = 0;
    int 最大拥有数量 = 0;
};

namespace phone_shop {

// How many units one purchase may take.
enum class Limit {
    One,           // one-off goods
    TwentyLess,    // 20 minus owned
    MaxLess,       // the good's maximum minus owned
    Unlimited,     // consumables: 9999
};

// What a delivery does.
enum class Delivery {
    ShowBike, Book, Bicycle, Scooter, DesignBook, Computer, Tablet1, Tablet2, Fertiliser, Stove, Fridge,
    Monitor, ExamVideos, Shower, VegetableSeeds, FruitSeeds, GrainSeeds, PlugIn, SoftShoes, ProShoes, Watch,
};

// One row of the goods table.
struct Good {
    const char* key;
    const char* title;        // detail-page title
    Limit limit;
    bool consumable;          // never "已持有", owned count never changes
    bool atLeastMax;          // "已持有"/"持有上限" from owned >= max rather than owned == max
    Delivery delivery;
    int memo;                 // memo index made on delivery
    const char* description;  // empty: built from the computer's values
    const char* funLine;
};

// The 21 goods in the shop's order.
const std::vector<Good>& Goods();
// The row of a key, or null.
const Good* Find(const std::string& key);
// Index of a key in Goods(), or -1.
int IndexOf(const std::string& key);

// One takeaway offer: the name its button passes, the scene fields' prefix, the chain it plays.
struct Takeaway {
    const char* name;
    const char* prefix;
    bool milkTea;
    DialogRow chain;
    const char* extraEffect;  // applied after the meal's own, empty for none
    const char* healthSign;   // before the health number on the page, empty: health not shown
    const char* labelTail;    // right after the health number
};
const std::vector<Takeaway>& TakeawayOffers();

}  // namespace phone_shop

// One takeaway offer as the scene sets it.
struct 饿团套餐 {
    int 价格 = 0;
    engine::Ref<engine::Text> 价格文本;
    int 体力 = 0;
    int 健康 = 0;
    int 心情 = 0;
    engine::Ref<engine::Text> 属性文本;
};
