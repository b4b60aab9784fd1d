/*
 * Turns the text of the item table into records and fills the bag, shop and gift windows from
 * them. Awake splits the text into rows and parses them into one shared list, which is looked up
 * and changed by item name and is also what gets saved. A window key such as "WIN8粮食收购商" drives
 * the display: its WIN part picks the window, the rest picks the title and the items. Opening
 * clears the old entries, filters the list by substrings of the item type, then clones a template
 * for each item left and binds its button.
 */
#include "game/farm_trade/ItemAndShopManager.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "game/SceneHelpers.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/platform/AD_Manager.h"

namespace {

using engine::GameObject;

// Window keys and item types pack several markers into one string, so the code below asks for each
// marker with a substring test.
bool Has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// The table is split at real line breaks, so a description writes its own break as a backslash and
// an n; this turns it into a real one after the split.
std::string Unescape(const std::string& s) {
    return engine::utf8::ReplaceAll(s, "\\n", "\n");
}

// A child reached by positions, e.g. {0, 0, 1}; null when any step is missing.
GameObject* ChildAt(GameObject* obj, std::initializer_list<int> path) {
    for (int i : path) obj = game::ChildAt(obj, i);
    return obj;
}

// A null object or one without a Text is passed over, so a template lacking some child loses that
// label while the rest of the entry is still filled.
void SetText(GameObject* obj, const std::string& text) {
    if (!obj) return;
    if (auto* t = obj->GetComponent<engine::Text>()) t->text = text;
}

void SetPicture(GameObject* obj, const std::string& sprite) {
    if (!obj) return;
    if (auto* img = obj->GetComponent<engine::Image>()) img->sprite = sprite;
}

// Entries of an earlier opening go; the inactive template stays.
void ClearEntries(GameObject* container) {
    if (!container) return;
    // Collected first, so that the child list is not walked while its members are being destroyed.
    std::vector<GameObject*> shown;
    for (const auto& child : container->children())
        if (child->activeSelf()) shown.push_back(child.get());
    for (GameObject* child : shown) engine::Destroy(child);
}

// Two decimals, without the percent sign: a factor of 1/1.5 gives "66.67", a factor of 1.5 gives
// "150.00".
std::string Percent(float factor) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(factor * 100.0f));
    return buf;
}

// The key is searched for in the window key and afterwards in the item types, so both must contain
// it. The title may differ from it: 菜市 is shown as 菜市场. sellNote chooses the selling-price note
// instead of the buying-price one.
struct ShopDress {
    const char* key;
    const char* title;
    bool portrait;
    bool marketText;
    bool sellNote;
};

// Shops in the order their keys are tested; the first match wins.
constexpr ShopDress kShops[] = {
    {"礼品店", "礼品店", true, false, false},       {"菜市", "菜市场", false, true, false},
    {"家居商城", "家居商城", false, false, false},  {"临时商人", "临时商人", true, true, false},
    {"蔬果收购商", "蔬果收购商", true, true, true}, {"废品回收", "废品回收", true, true, true},
    {"粮食收购商", "粮食收购商", true, true, true},
};

// A template because json and ordered_json are distinct types. The keys must stay equal to those
// in ReadRecord: one renamed on a single side would be read as missing and the field would fall
// back to its default.
template <class J>
void WriteRecord(J& j, const 物品和商品信息类& r) {
    j = J::object();
    j["物品名称"] = r.物品名称;
    j["物品描述"] = r.物品描述;
    j["物品其他描述"] = r.物品其他描述;
    j["物品数量"] = r.物品数量;
    j["物品价格"] = r.物品价格;
    j["物品图标"] = r.图标名称;
    j["物品类型"] = r.物品类型;
    j["商店数量"] = r.商店数量;
    j["商品状态"] = r.商品状态;
    j["礼物效果"] = r.礼物效果;
    j["是否显示"] = r.是否显示;
}

// A missing key leaves the member as it was, so data saved without a field can still be read. A
// value of the wrong type makes get throw.
template <class J, class T>
void ReadField(const J& j, const char* key, T& member) {
    auto it = j.find(key);
    if (it != j.end()) member = it->template get<T>();
}

template <class J>
void ReadRecord(const J& j, 物品和商品信息类& r) {
    // Reset first, so that a field absent from the JSON gets its default and not a leftover of the
    // record read into.
    r = 物品和商品信息类();
    ReadField(j, "物品名称", r.物品名称);
    ReadField(j, "物品描述", r.物品描述);
    ReadField(j, "物品其他描述", r.物品其他描述);
    ReadField(j, "物品数量", r.物品数量);
    ReadField(j, "物品价格", r.物品价格);
    ReadField(j, "物品图标", r.图标名称);
    ReadField(j, "物品类型", r.物品类型);
    ReadField(j, "商店数量", r.商店数量);
    ReadField(j, "商品状态", r.商品状态);
    ReadField(j, "礼物效果", r.礼物效果);
    ReadField(j, "是否显示", r.是否显示);
    // Has to follow the reading of 图标名称, from which the sprite path is built.
    r.物品图标 = ItemAndShopManager::图标图片(r.图标名称);
}

}  // namespace

// 图标名称 is not among the parameters and stays empty, so whoever builds a record this way must set
// it afterwards if the icon is to survive a save.
物品和商品信息类::物品和商品信息类(std::string 名称, std::string 描述, std::string 其他描述, int 数量,
                                   int 价格, std::string 图标, std::string 类型, int 商店数, std::string 状态,
                                   std::string 礼物, std::string 显示)
    : 物品名称(std::move(名称)),
      物品描述(std::move(描述)),
      物品其他描述(std::move(其他描述)),
      物品数量(数量),
      物品价格(价格),
      物品图标(std::move(图标)),
      物品类型(std::move(类型)),
      商店数量(商店数),
      商品状态(std::move(状态)),
      礼物效果(std::move(礼物)),
      是否显示(std::move(显示)) {}

// The JSON library finds these four overloads by argument type; each pair serves one of its two
// object types and shares the templates above.
void to_json(nlohmann::json& j, const 物品和商品信息类& r) {
    WriteRecord(j, r);
}
void from_json(const nlohmann::json& j, 物品和商品信息类& r) {
    ReadRecord(j, r);
}
void to_json(nlohmann::ordered_json& j, const 物品和商品信息类& r) {
    WriteRecord(j, r);
}
void from_json(const nlohmann::ordered_json& j, 物品和商品信息类& r) {
    ReadRecord(j, r);
}

// An empty name is a normal case and gives an empty path silently, while a name without a sprite
// is logged. Callers can store the result without a further test.
std::string ItemAndShopManager::图标图片(const std::string& 图标名称) {
    if (图标名称.empty()) return {};
    std::string path = "ItemIcon/" + 图标名称;
    if (!engine::Resources::HasSprite(path)) {
        engine::Log::Warning("物品图标不存在: " + path);
        return {};
    }
    return path;
}

void ItemAndShopManager::Awake() {
    // Without table text the list is left untouched.
    if (物品信息CSV文件.empty()) return;
    物品信息按行分割后的数组 = engine::utf8::Split(物品信息CSV文件, "\n");
    读取物品表信息并存入物品初始信息到类();
}

// Appends without looking for an existing record of the same name. Appending may move the whole
// vector, so pointers into the list do not outlive this call.
void ItemAndShopManager::Add物品和商品信息(std::string 物品名称, std::string 物品描述,
                                           std::string 物品其他描述, int 物品数量, int 物品价格,
                                           std::string 物品图标, std::string 物品类型, int 商店数量,
                                           std::string 商品状态, std::string 礼物效果, std::string 是否显示) {
    物品和商品信息类ListT.emplace_back(std::move(物品名称), std::move(物品描述), std::move(物品其他描述),
                                       物品数量, 物品价格, std::move(物品图标), std::move(物品类型), 商店数量,
                                       std::move(商品状态), std::move(礼物效果), std::move(是否显示));
}

void ItemAndShopManager::读取物品表信息并存入物品初始信息到类() {
    // Row 0 holds the column headings, so the data starts at 1.
    for (size_t i = 1; i < 物品信息按行分割后的数组.size(); ++i) {
        std::string line = 物品信息按行分割后的数组[i];
        // Tables saved on Windows end their lines with a carriage return.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        // Every comma separates fields, with no quoting, so a text in the table cannot contain
        // one.
        std::vector<std::string> f = engine::utf8::Split(line, ",");
        if (f.empty() || f[0].empty()) continue;
        // The index counts from 0 and the message from 1: i = 1 is reported as row 2.
        const std::string where = "物品表第" + std::to_string(i + 1) + "行";
        if (f.size() < 9) {
            engine::Log::Warning(where + "字段不足9个,已跳过: " + line);
            continue;
        }
        // A row whose stock is no integer is dropped as a whole, and the following rows are still
        // read.
        std::optional<int> stock = engine::ParseInt(f[5]);
        if (!stock) {
            engine::Log::Warning(where + "商店数量不是整数,已跳过: " + line);
            continue;
        }
        // Columns in order: name, description, further description, icon, type, stock, state, gift
        // effect, shown flag. The player's count and the price are not in the table and start at
        // 0.
        Add物品和商品信息(f[0], Unescape(f[1]), Unescape(f[2]), 0, 0, 图标图片(f[3]), f[4], *stock, f[6],
                          f[7], f[8]);
        // The constructor received just the resolved path; the bare name is added here because it
        // is what a save writes.
        物品和商品信息类ListT.back().图标名称 = f[3];
    }
    // A new game starts with one seed of each kind.
    for (const char* seed : {"蔬菜作物种子", "水果作物种子", "粮食作物种子"})
        for (auto& item : 物品和商品信息类ListT)
            if (item.物品名称 == seed) {
                // Leaves the inner loop alone: the first record of that name gets the seed, then
                // the next kind is searched for.
                item.物品数量 = 1;
                break;
            }
}

// The pointer leads into the vector, so use it before anything adds to or replaces the list.
物品和商品信息类* ItemAndShopManager::根据物品名字找到数据类中的数据(const std::string& 物品名称) {
    for (auto& item : 物品和商品信息类ListT)
        if (item.物品名称 == 物品名称) return &item;
    engine::Log::Warning("物品表中没有: " + 物品名称);
    return nullptr;
}

// 物品数量 is a change added to the count, so a negative number takes items away, while the state text
// is overwritten. Every record of that name is changed, and an unknown name does nothing.
void ItemAndShopManager::根据物品名字修改物品数据(const std::string& 物品名称, int 物品数量,
                                                  const std::string& 物品状态) {
    for (auto& item : 物品和商品信息类ListT)
        if (item.物品名称 == 物品名称) {
            item.商品状态 = 物品状态;
            item.物品数量 += 物品数量;
        }
}

// Fame can fall below 0; near -1000 the buy factor would divide by zero, and below it turn
// negative, so negative fame counts as none.
float ItemAndShopManager::购买名声系数(int C1) {
    C1 = std::max(C1, 0);
    // A C1 of 1000 gives 0.5. From 2334 on the quotient is below 0.3 and the lower bound holds.
    float f = 1.0f / (1.0f + static_cast<float>(C1) / 1000.0f);
    return std::clamp(f, 0.3f, 1.0f);
}

float ItemAndShopManager::出售名声系数(int C1) {
    C1 = std::max(C1, 0);
    // A C1 of 500 gives 1.5, and the upper bound of 3 is reached at 2000.
    float f = 1.0f + static_cast<float>(C1) / 1000.0f;
    return std::clamp(f, 1.0f, 3.0f);
}

// The three branches share one pattern: clear the old entries, show the window, then create an
// entry for each record that passes the filter. A key without any of the three WIN markers does
// nothing.
void ItemAndShopManager::打开背包调用的函数(const std::string& key) {
    Ui_Manager* ui = Ui_Manager::Instance();
    if (Has(key, "WIN5")) {
        ClearEntries(背包商品父物体.get());
        game::SetShown(ui->WINDOWS_5_Backpack.get(), true);
        GameObject* second = game::ChildAt(ui->WINDOWS_5_Backpack.get(), 1);
        GameObject* title = game::ChildAt(second, 2);
        GameObject* extra = game::ChildAt(second, 3);
        if (Has(key, "临时仓库")) {
            SetText(title, "临时仓库");
            game::SetShown(extra, true);
        } else if (Has(key, "农田仓库")) {
            SetText(title, "大仓库");
            game::SetShown(extra, true);
        } else if (Has(key, "背包")) {
            SetText(title, "背包");
            game::SetShown(extra, false);
        }
        ui->BoolActiveNPCcollider();
        // Copy first: creating entries must not see the list change under it.
        const std::vector<物品和商品信息类> items = 物品和商品信息类ListT;
        for (const auto& r : items) {
            if (r.物品数量 < 1) continue;
            // A storehouse needs the type marker 仓库查看 and the shown flag, the bag needs 背包查看 and
            // ignores that flag. One type may hold both markers, so the key is tested as well.
            if (Has(r.物品类型, "仓库查看") && Has(key, "仓库")) {
                if (r.是否显示 == "显示")
                    背包中创建物品实例(key, r.物品名称, r.物品描述, r.物品其他描述, r.物品数量, r.物品价格,
                                       r.物品图标, r.物品类型, r.商店数量, r.商品状态);
            } else if (Has(r.物品类型, "背包查看") && Has(key, "背包")) {
                背包中创建物品实例(key, r.物品名称, r.物品描述, r.物品其他描述, r.物品数量, r.物品价格,
                                   r.物品图标, r.物品类型, r.商店数量, r.商品状态);
            }
        }
    } else if (Has(key, "WIN8")) {
        // Entries of the shop opened before must not stay in this shop's list.
        ClearEntries(商品界面父物体.get());
        ui->Show_WINDOWS_8();
        GameObject* third = game::ChildAt(ui->WINDOWS_8_Shop.get(), 2);
        // These texts are found by name; a missing window or child gives null, which the setters
        // accept.
        auto named = [third](const char* name) -> GameObject* {
            engine::Transform* t = third ? third->transform().Find(name) : nullptr;
            return t ? t->gameObject() : nullptr;
        };
        GameObject* market = named("行情文本");
        GameObject* fameNote = named("名声文本");
        game::SetShown(market, true);
        ui->BoolActiveNPCcollider();
        AD_Manager* ads = AD_Manager::Instance();
        // Hidden for every shop first, since the button may still be visible from the recycling
        // shop; that branch alone shows it again.
        game::SetShown(ads->回收站广告按钮.get(), false);

        // Both notes are built from the same value before the shop is known, and the table row
        // then picks one. At 500 they read 66.67% and 150.00%.
        const int c1 = ValueManager::Instance()->currentC1Value;
        const std::string buyNote = "名声影响:\n购买价格为原价的" + Percent(购买名声系数(c1)) + "%";
        const std::string sellNote = "名声影响:\n出售价格为原价的" + Percent(出售名声系数(c1)) + "%";
        CommodityManager* shop = CommodityManager::Instance();
        std::string tag;
        for (const ShopDress& s : kShops) {
            if (!Has(key, s.key)) continue;
            // The matching key doubles as the item filter below: "WIN8粮食收购商" lists records whose
            // type contains 粮食收购商.
            tag = s.key;
            SetText(shop->WINDOWS_8_Shop_TitleText.get(), s.title);
            game::SetShown(shop->ShopPainting.get(), s.portrait);
            game::SetShown(market, s.marketText);
            SetText(fameNote, s.sellNote ? sellNote : buyNote);
            if (tag == "废品回收" && ads->是否显示垃圾回收站广告按钮)
                game::SetShown(ads->回收站广告按钮.get(), true);
            break;
        }
        const std::vector<物品和商品信息类> items = 物品和商品信息类ListT;
        for (const auto& r : items) {
            if (!Has(r.物品类型, tag.c_str())) continue;
            // An entry needs a trade direction for its button, so a type with neither word is left
            // out. The player's count is not tested, so items the player has none of are listed
            // too.
            if (!Has(r.物品类型, "出售") && !Has(r.物品类型, "购买")) continue;
            if (r.是否显示 != "显示") continue;
            背包中创建物品实例(key, r.物品名称, r.物品描述, r.物品其他描述, r.物品数量, r.物品价格,
                               r.物品图标, r.物品类型, r.商店数量, r.商品状态);
        }
    } else if (Has(key, "WIN13")) {
        ClearEntries(礼物物品父物体.get());
        game::SetShown(ui->WINDOWS_13_GiftBackpack.get(), true);
        ui->BoolActiveNPCcollider();
        const std::vector<物品和商品信息类> items = 物品和商品信息类ListT;
        for (const auto& r : items) {
            if (r.物品数量 < 1 || !Has(r.物品类型, "礼物") || r.是否显示 != "显示") continue;
            背包中创建物品实例(key, r.物品名称, r.物品描述, r.物品其他描述, r.物品数量, r.物品价格,
                               r.物品图标, r.物品类型, r.商店数量, r.商品状态);
        }
    }
}

// Updates the open window in place, without rebuilding it. Entries are recognised by the name they
// display, so the child positions here must match those written by bagEntry. A count of 0 is shown
// as 0 and the entry stays.
void ItemAndShopManager::RefreshGiftEntryCount(const std::string& 物品名称, int 物品数量) {
    if (!礼物物品父物体) return;
    for (const auto& child : 礼物物品父物体->children()) {
        if (!child->activeSelf() || child->isDestroyed()) continue;  // the template, or a cleared entry
        // Position 3 exists from four children on, so the number is checked before the access.
        GameObject* name = child->transform().childCount() > 3 ? child->transform().GetChild(3)->gameObject() : nullptr;
        auto* label = name ? name->GetComponent<engine::Text>() : nullptr;
        if (label && label->text == 物品名称) SetText(ChildAt(child.get(), {2, 0}), std::to_string(物品数量));
    }
}

// Creates one entry in the window the key names. The child positions used below are the layout of
// the templates; moving a child in a template means changing its path here.
void ItemAndShopManager::背包中创建物品实例(const std::string& key, const std::string& 物品名称,
                                            const std::string& /*物品描述*/,
                                            const std::string& /*物品其他描述*/, int 物品数量, int 物品价格,
                                            const std::string& 物品图标, const std::string& 物品类型,
                                            int 商店数量, const std::string& 商品状态) {
    auto make = [](GameObject* tpl, GameObject* parent) -> GameObject* {
        if (!tpl || !parent) {
            engine::Log::Warning("ItemAndShopManager: 物品条目模板或父物体未设置");
            return nullptr;
        }
        GameObject* entry = engine::Instantiate(tpl, parent);
        // The template is inactive and so is its copy. Activating it makes it visible and also
        // marks it as an entry, which ClearEntries and RefreshGiftEntryCount rely on.
        entry->SetActive(true);
        return entry;
    };
    auto bind = [](GameObject* entry, std::function<void()> fn) {
        if (auto* b = entry->GetComponent<engine::Button>()) b->onClick.AddListener(std::move(fn));
    };
    // The bag and the gift bag show an item the same way: icon, count, name; a press selects it.
    auto bagEntry = [&](GameObject* tpl, GameObject* parent) {
        GameObject* entry = make(tpl, parent);
        if (!entry) return;
        SetPicture(ChildAt(entry, {0, 0}), 物品图标);
        SetText(ChildAt(entry, {2, 0}), std::to_string(物品数量));
        SetText(game::ChildAt(entry, 3), 物品名称);
        engine::Ref<GameObject> self = entry;
        // The press comes after this call has returned, so the listener captures its own copies of
        // the strings and not references to the arguments.
        bind(entry, [self, 物品名称, 物品类型] {
            BackPackManager::Instance()->点击背包或仓库物品图标(self.get(), 物品名称, 物品类型);
        });
    };
    if (Has(key, "WIN5")) {
        bagEntry(背包商品预制件.get(), 背包商品父物体.get());
    } else if (Has(key, "WIN8")) {
        GameObject* entry = make(商品界面预制件.get(), 商品界面父物体.get());
        if (!entry) return;
        SetPicture(ChildAt(entry, {0, 0, 0}), 物品图标);
        // A state text takes the place of the price; with an empty state a price of 12 is shown as
        // "12元".
        SetText(ChildAt(entry, {2, 0}), 商品状态.empty() ? std::to_string(物品价格) + "元" : 商品状态);
        GameObject* owned = ChildAt(entry, {0, 0, 1});
        GameObject* stock = ChildAt(entry, {0, 0, 2});
        // Both counters start hidden, and the two tests below are independent, so an entry can
        // show the owned count, the stock, both or neither.
        game::SetShown(owned, false);
        game::SetShown(stock, false);
        if (Has(物品类型, "废品") || Has(物品类型, "收购商")) {
            game::SetShown(owned, true);
            SetText(game::ChildAt(owned, 0), std::to_string(物品数量));
        }
        if (Has(物品名称, "种子") || Has(物品名称, "复合肥") || Has(物品类型, "彩票")) {
            game::SetShown(stock, true);
            SetText(game::ChildAt(stock, 0), std::to_string(商店数量));
        }
        // Selling is tested first, so a type containing both words opens the selling details.
        const char* direction = Has(物品类型, "出售") ? "出售" : Has(物品类型, "购买") ? "购买" : nullptr;
        if (direction) {
            engine::Ref<GameObject> self = entry;
            std::string dir = direction;
            bind(entry, [self, 物品名称, dir] {
                CommodityManager::Instance()->整合显示商品购买或出售详情界面(self.get(), 物品名称, dir);
            });
        }
    } else if (Has(key, "WIN13")) {
        bagEntry(礼物物品预制件.get(), 礼物物品父物体.get());
    }
}
