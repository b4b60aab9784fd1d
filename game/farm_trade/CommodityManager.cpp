/*
 * Rolls the goods' prices, runs the shop's detail panel, settles trades and handles the lottery.
 * Prices are written into the item list owned by ItemAndShopManager, which the panel and the
 * trades read back. Opening the panel binds its buttons to closures that carry the item name and
 * the quantity limit; the confirm button leads to 确认交易, which reads the quantity field again,
 * settles crop and scrap sales itself and passes other goods to 购买. A lottery ticket passes
 * through three stages in order: the purchase stores its number, 彩票开奖 turns that into winnings and
 * clears it, and 提现 moves the winnings into cash.
 */
#include "game/farm_trade/CommodityManager.h"

#include <cmath>
#include <vector>

#include "game/SceneHelpers.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

using engine::GameObject;

// A substring test, so a type text matches a tag such as "废品" even when it holds other words too.
bool Has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

void Toast(const std::string& text) {
    GlobalPromptManagger::Instance()->CreateGlobalPrompt(text);
}

// Both ends included.
int R(int lo, int hi) {
    // The integer Range leaves out its upper bound, hence the + 1: R(1, 4) can give 4.
    return engine::Random::Range(lo, hi + 1);
}

// A count times a price, which a typed count can take past the int range.
long long Total(int price, long long count) {
    // The cast comes before the multiplication, so the product is formed in 64 bits: 20000 times
    // 200000 gives 4000000000, which an int cannot hold.
    return static_cast<long long>(price) * count;
}

// Prices drop their fraction: they are truncated, never rounded.
int Trunc(float v) {
    return static_cast<int>(std::trunc(v));
}

// How a price is rolled: sell factor s or buy factor b times a fixed amount or a random range.
enum class PriceRule { SellRange, BuyRange, BuyFixed, GiftFixed, Fixed };

// For the fixed rules hi is 0 and is not read.
struct PriceRow {
    const char* name;
    PriceRule rule;
    int lo, hi;  // the range, or the amount in lo
};

// Names are compared whole with 物品名称, full-width brackets included. A good without a row keeps its
// price in the roll, unless its type marks it as scrap.
constexpr PriceRow kPrices[] = {
    {"应季蔬菜", PriceRule::SellRange, 1, 3},        {"应季水果", PriceRule::SellRange, 6, 9},
    {"满满一袋大米", PriceRule::SellRange, 15, 19},  {"可爱美术公仔", PriceRule::GiftFixed, 300, 0},
    {"新疆极品特制蜜糖", PriceRule::GiftFixed, 280, 0}, {"经典文学书籍礼盒", PriceRule::GiftFixed, 240, 0},
    {"热门游戏卡带", PriceRule::GiftFixed, 268, 0},  {"50注彩票", PriceRule::Fixed, 100, 0},
    {"200注彩票", PriceRule::Fixed, 400, 0},         {"1000注彩票", PriceRule::Fixed, 2000, 0},
    {"10000注彩票", PriceRule::Fixed, 20000, 0},     {"青菜（食材）", PriceRule::BuyRange, 4, 7},
    {"胡萝卜（食材）", PriceRule::BuyRange, 13, 17}, {"猪肉（食材）", PriceRule::BuyRange, 25, 34},
    {"普通空调", PriceRule::BuyFixed, 1600, 0},      {"高级静音空调", PriceRule::BuyFixed, 4000, 0},
    {"高级红木实木软床", PriceRule::BuyFixed, 3000, 0}, {"工作室茶水桌套装", PriceRule::BuyFixed, 3000, 0},
    {"工作室咖啡机", PriceRule::BuyFixed, 2500, 0},  {"工作室冰箱", PriceRule::BuyFixed, 2000, 0},
    {"工作室摆件架", PriceRule::BuyFixed, 1600, 0},  {"泛用铁制农具", PriceRule::BuyFixed, 900, 0},
    {"高级定制农具", PriceRule::BuyFixed, 3000, 0},  {"有机复合肥", PriceRule::BuyFixed, 220, 0},
    {"蔬菜作物种子", PriceRule::BuyRange, 40, 59},   {"水果作物种子", PriceRule::BuyRange, 80, 89},
    {"粮食作物种子", PriceRule::BuyRange, 120, 149},
};

// What a purchase does, by the item bought.
enum class Purchase { Gift, Ticket, Ingredient, FarmSupply, IronTools, CustomTools, AirConditioner, QuietAirConditioner, Bed, StudioFurniture, Other };

struct PurchaseRow {
    const char* name;
    Purchase kind;
};

// A good missing here counts as Other, for which 购买 takes no money and hands nothing over. Crops
// need no row because 确认交易 settles them before this table is consulted.
constexpr PurchaseRow kPurchases[] = {
    {"可爱美术公仔", Purchase::Gift},          {"新疆极品特制蜜糖", Purchase::Gift},
    {"经典文学书籍礼盒", Purchase::Gift},      {"热门游戏卡带", Purchase::Gift},
    {"50注彩票", Purchase::Ticket},            {"200注彩票", Purchase::Ticket},
    {"1000注彩票", Purchase::Ticket},          {"10000注彩票", Purchase::Ticket},
    {"青菜（食材）", Purchase::Ingredient},    {"胡萝卜（食材）", Purchase::Ingredient},
    {"猪肉（食材）", Purchase::Ingredient},    {"有机复合肥", Purchase::FarmSupply},
    {"蔬菜作物种子", Purchase::FarmSupply},    {"水果作物种子", Purchase::FarmSupply},
    {"粮食作物种子", Purchase::FarmSupply},    {"泛用铁制农具", Purchase::IronTools},
    {"高级定制农具", Purchase::CustomTools},   {"普通空调", Purchase::AirConditioner},
    {"高级静音空调", Purchase::QuietAirConditioner}, {"高级红木实木软床", Purchase::Bed},
    {"工作室茶水桌套装", Purchase::StudioFurniture}, {"工作室咖啡机", Purchase::StudioFurniture},
    {"工作室冰箱", Purchase::StudioFurniture}, {"工作室摆件架", Purchase::StudioFurniture},
};

Purchase PurchaseOf(const std::string& name) {
    for (const PurchaseRow& row : kPurchases)
        if (name == row.name) return row.kind;
    return Purchase::Other;
}

// The order carries meaning: position plus one becomes 彩票中奖索引, which in turn picks the row of
// kPrizes. Both tables must be reordered together.
constexpr const char* kTickets[] = {"50注彩票", "200注彩票", "1000注彩票", "10000注彩票"};

bool IsCrop(const std::string& name) {
    for (const char* crop : BackPackManager::kCrops)
        if (name == crop) return true;
    return false;
}

// Expects the text on the button's first child; a missing button, child or Text component is
// passed over silently.
void SetLabel(engine::Button* b, const std::string& text) {
    if (!b || b->gameObject()->transform().childCount() == 0) return;
    if (auto* t = b->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()) t->text = text;
}

void SetInteractable(std::initializer_list<engine::Button*> buttons, bool on) {
    for (engine::Button* b : buttons)
        if (b) b->interactable = on;
}

// The price label of a shop entry (its third child's first child).
void SetEntryPriceLabel(GameObject* entry, const std::string& text) {
    if (!entry || entry->transform().childCount() < 3) return;
    GameObject* box = entry->transform().GetChild(2)->gameObject();
    if (box->transform().childCount() == 0) return;
    if (auto* t = box->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()) t->text = text;
}

}  // namespace

// The strings are the keys the values are stored under, so changing one cuts that value off from
// existing saves.
void CommodityManager::DeclareSavedFields(engine::SaveFields& f) {
    f.Field("是否更新商品价格", 是否更新商品价格);
    f.Field("SelledGoodsNum", SelledGoodsNum);
    f.Field("LastSelledGoodsNum", LastSelledGoodsNum);
    f.Field("Price", Price);
    f.Field("Quantity", Quantity);
    f.Field("你本期中奖金额", 你本期中奖金额);
    f.Field("可提现金额", 可提现金额);
    f.Field("累积买彩票次数", 累积买彩票次数);
    f.Field("G1_Price", G1_Price);
    f.Field("G2_Price", G2_Price);
    f.Field("G3_Price", G3_Price);
    f.Field("LastUpdatePriceRoundNum", LastUpdatePriceRoundNum);
    f.Field("LastGrainBuyerActiveTrueRoundNum", LastGrainBuyerActiveTrueRoundNum);
    // The ticket bought this round is drawn at its end; a reload in between must keep it.
    f.Field("彩票中奖索引", 彩票中奖索引);
}

// The roll at the end does nothing unless 是否更新商品价格 is 1. Building the shop panel sets it to 1, and
// a restored save can put it back to 0, which keeps a reload from rolling again.
void CommodityManager::Start() {
    game::SetShown(CloseBtn, false);
    game::SetShown(GoodsDetailed, false);
    game::SetShown(彩票开奖界面, false);
    更新商品价格();
}

namespace {

// Prize bands of each ticket: the upper edge of each band (r in (previous, edge]) and its prize.
struct PrizeBand {
    float upTo;
    int prize;
};
// Rows follow ticket numbers 1 to 4. Edges must rise and end at 100, so that a draw from 0 to 100
// finds a band. The gap between edges is the chance in percent: for ticket 1 the 200000 prize
// spans 0.01 to 0.1, or 0.09 percent. Tickets 3 and 4 have no empty band; their lowest prizes are
// 50 and 100.
const std::vector<PrizeBand> kPrizes[] = {
    {{0.01f, 1000000}, {0.1f, 200000}, {1, 50000}, {3, 10000}, {5, 1000}, {20, 100}, {60, 50}, {100, 0}},
    {{0.03f, 1000000}, {0.3f, 200000}, {2, 50000}, {5, 10000}, {15, 1000}, {40, 100}, {80, 50}, {100, 0}},
    {{0.05f, 1000000}, {0.8f, 200000}, {3, 50000}, {15, 10000}, {60, 1000}, {80, 100}, {100, 50}},
    {{2, 1000000}, {5, 200000}, {20, 50000}, {65, 10000}, {85, 1000}, {100, 100}},
};

}  // namespace

void CommodityManager::彩票开奖() {
    // Keeps the index inside kPrizes. With no ticket, the figures of the last draw are left
    // standing.
    if (彩票中奖索引 >= 1 && 彩票中奖索引 <= 4) {
        const float r = engine::Random::Range(0.0f, 100.0f);
        int prize = 0;
        // The first edge that reaches r wins. Ticket 2 with r = 12 passes 0.03, 0.3, 2 and 5, then
        // stops at 15 and wins 1000.
        for (const PrizeBand& band : kPrizes[彩票中奖索引 - 1])
            if (r <= band.upTo) {
                prize = band.prize;
                break;
            }
        // The round's figure is replaced while the withdrawable sum accumulates, so winnings not
        // yet collected survive later draws.
        你本期中奖金额 = prize;
        可提现金额 += prize;
        if (prize == 1000000) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(32, 1);
    }
    // Uses the ticket up; otherwise another call would draw it again.
    彩票中奖索引 = 0;
}

void CommodityManager::打开彩票开奖界面() {
    if (彩票开奖界面) 彩票开奖界面->SetActive(true);
    刷新开奖界面信息和提现按钮监听器();
}

void CommodityManager::刷新开奖界面信息和提现按钮监听器() {
    if (你本期中奖金额文本) 你本期中奖金额文本->text = "你的本期中奖金额: " + std::to_string(你本期中奖金额);
    if (可提现金额文本) 可提现金额文本->text = "你的未提现金额: " + std::to_string(可提现金额);
    if (!提现按钮) return;
    // This runs at each opening and after each withdrawal. Without the removal the listeners would
    // pile up and one click would call 提现 several times.
    提现按钮->onClick.RemoveAllListeners();
    提现按钮->onClick.AddListener(this, [this] { 提现(); });
}

// Pays out the whole balance at once. The amount is copied first because the dialogue choice and
// the payment both need it before the balance is cleared; a second click then finds 0 and gets the
// prompt.
void CommodityManager::提现() {
    const int w = 可提现金额;
    if (w <= 0) {
        Toast("没有可提现金额");
        return;
    }
    // The dialogue grows with the sum: below 1000, 1000 to 9999, 10000 to 199999, and 200000
    // upward.
    const DialogRow row = w < 1000 ? 1225001_row : w < 10000 ? 1226001_row : w < 200000 ? 1227001_row : 1228001_row;
    DialogManager::Instance()->Play(row);
    // Changes travel as text in the form "key:amount;", so 950 is sent as "A1:950;". A1 is the
    // player's cash.
    ValueManager::Instance()->属性变更整合封装函数("WIN2", "A1:" + std::to_string(w) + ";");
    可提现金额 = 0;
    if (可提现金额文本) 可提现金额文本->text = "你的未提现金额: 0";
    刷新开奖界面信息和提现按钮监听器();
}

// Writes new prices straight into the shared item list, once per setting of the flag. Both fame
// factors are read before the loop, so one pass prices all goods by the same fame.
void CommodityManager::更新商品价格() {
    if (是否更新商品价格 != 1) return;
    const int c1 = ValueManager::Instance()->currentC1Value;
    const float b = ItemAndShopManager::购买名声系数(c1);
    const float s = ItemAndShopManager::出售名声系数(c1);
    // While this event's counter stands at 1, goods under GiftFixed cost a fifth less: 300 at a
    // buy factor of 1 becomes 240.
    const bool sale = EventAndStoryManager::Instance()->RandomEvent8Time == 1;
    for (物品和商品信息类& r : ItemAndShopManager::Instance()->物品和商品信息类ListT) {
        const PriceRow* row = nullptr;
        for (const PriceRow& p : kPrices)
            if (r.物品名称 == p.name) {
                row = &p;
                break;
            }
        if (!row) {
            // Scrap is recognised by type instead of by name, so new scrap items are priced
            // without a table row.
            if (Has(r.物品类型, "废品")) r.物品价格 = Trunc(s * static_cast<float>(R(1, 4)));
            continue;
        }
        switch (row->rule) {
            // If s were 1.2 and the roll 8, the product 9.6 would be stored as 9.
            case PriceRule::SellRange: r.物品价格 = Trunc(s * static_cast<float>(R(row->lo, row->hi))); break;
            case PriceRule::BuyRange: r.物品价格 = Trunc(b * static_cast<float>(R(row->lo, row->hi))); break;
            case PriceRule::BuyFixed: r.物品价格 = Trunc(static_cast<float>(row->lo) * b); break;
            case PriceRule::GiftFixed:
                r.物品价格 = sale ? Trunc(static_cast<float>(row->lo) * b * 0.8f) : Trunc(static_cast<float>(row->lo) * b);
                break;
            case PriceRule::Fixed: r.物品价格 = row->lo; break;
        }
        // These two are kept apart from the list as the base that C1C2UpPrice_RandomEvent raises.
        if (r.物品名称 == "应季蔬菜") TodayG1_Price = r.物品价格;
        if (r.物品名称 == "应季水果") TodayG2_Price = r.物品价格;
    }
    是否更新商品价格 = 0;
}

// Restocks the temporary vendor and withdraws the iron tools once the custom ones are owned. The
// restock sits inside the loop over the vendor's goods, so the last pass decides the numbers, from
// 1 to 7, and without such goods nothing is restocked.
void CommodityManager::判断临时商人商品是否显示的函数() {
    ItemAndShopManager* items = ItemAndShopManager::Instance();
    std::vector<std::string> vendorItems;
    for (const auto& r : items->物品和商品信息类ListT)
        if (Has(r.物品类型, "临时商人")) vendorItems.push_back(r.物品名称);
    for (const std::string& name : vendorItems) {
        for (const char* supply : {"蔬菜作物种子", "水果作物种子", "粮食作物种子", "有机复合肥"})
            if (物品和商品信息类* r = items->根据物品名字找到数据类中的数据(supply)) r->商店数量 = R(1, 7);
        if (name == "泛用铁制农具") {
            物品和商品信息类* custom = items->根据物品名字找到数据类中的数据("高级定制农具");
            物品和商品信息类* iron = items->根据物品名字找到数据类中的数据("泛用铁制农具");
            // Buying the iron tools sets the tool level to 2, so offering them to an owner of
            // level 3 tools would allow a step down.
            if (custom && iron && custom->商品状态 == "已拥有") iron->是否显示 = "隐藏";
        }
    }
}

std::string CommodityManager::QuantityFieldText() const {
    return QuantityText ? QuantityText->text : std::string();
}

// Writing text alone does not raise a trade or update the total; callers set TotalPriceText
// themselves.
void CommodityManager::SetQuantityField(const std::string& text) {
    if (!QuantityText) return;
    QuantityText->text = text;
    // The field shows its text through its own label.
    if (auto* label = QuantityText->gameObject()->GetComponent<engine::Text>()) label->text = text;
}

void CommodityManager::AdjustmentItemDetailPanelVoid(GameObject* entry) {
    BackPackManager::PlacePopupAt(GoodsDetailed.get(), entry, 0.32f);
}

void CommodityManager::CloseGoodsDetailed() {
    game::SetShown(CloseBtn, false);
    game::SetShown(GoodsDetailed, false);
}

// Fills the one shared panel for the named good and binds its buttons. The limit is worked out
// here and copied into the closures, so later clicks work with the stock as it was when the panel
// opened.
void CommodityManager::整合显示商品购买或出售详情界面(GameObject* entry, const std::string& 物品名称,
                                                     const std::string& 出售或购买) {
    // The confirm closure runs later, when the entry may no longer exist, so it holds a Ref and
    // not the raw pointer.
    engine::Ref<GameObject> entryRef = entry;
    ItemAndShopManager* items = ItemAndShopManager::Instance();
    for (size_t i = 0; i < items->物品和商品信息类ListT.size(); ++i) {
        const 物品和商品信息类 r = items->物品和商品信息类ListT[i];
        if (r.物品名称 != 物品名称) continue;
        // Buying is limited by the shop's stock, selling by what the player owns; any other mode
        // gives 0 and disables confirming.
        const int max = 出售或购买 == "购买" ? r.商店数量 : 出售或购买 == "出售" ? r.物品数量 : 0;
        game::SetShown(GoodsDetailed, true);
        game::SetShown(CloseBtn, true);
        AdjustmentItemDetailPanelVoid(entry);
        SetLabel(SellBtn.get(), 出售或购买);
        if (GoodsDetailed && GoodsDetailed->transform().childCount() > 2) {
            GameObject* frame = GoodsDetailed->transform().GetChild(2)->gameObject();
            if (frame->transform().childCount() > 0)
                if (auto* img = frame->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>())
                    img->sprite = r.物品图标;
        }
        if (GoodsNameText) GoodsNameText->text = r.物品名称;
        if (DetailText) DetailText->text = r.物品描述;
        if (AtherText) AtherText->text = r.物品其他描述;
        // QuantityChange and InputQuantityChange multiply this by the count, so it has to be set
        // before the buttons are usable.
        Price = r.物品价格;
        const std::string price = std::to_string(Price);
        SetInteractable({ReNumBtn.get(), AddNumBtn.get(), SellBtn.get()}, true);
        // A status such as "已拥有" takes the place of the button's text and locks trading for this
        // good.
        if (!r.商品状态.empty()) {
            if (TotalPriceText) TotalPriceText->text = price;
            SetLabel(SellBtn.get(), r.商品状态);
            SetInteractable({ReNumBtn.get(), AddNumBtn.get(), SellBtn.get()}, false);
        }
        if (max < 0) {
            SetInteractable({ReNumBtn.get(), AddNumBtn.get(), SellBtn.get()}, true);
            Quantity = 0;
            if (TotalPriceText) TotalPriceText->text = price;
            SetQuantityField("数量不足");
            if (QuantityText) QuantityText->interactable = false;
            for (engine::Button* b : {ReNumBtn.get(), AddNumBtn.get(), SellBtn.get()})
                if (b) b->onClick.RemoveAllListeners();
            // With a negative limit the confirm button can be pressed but answers with this notice
            // alone.
            if (SellBtn) SellBtn->onClick.AddListener([] { Toast("数量不足"); });
            continue;
        }
        Quantity = 1;
        if (TotalPriceText) TotalPriceText->text = price;
        SetQuantityField("1");
        if (QuantityText) QuantityText->interactable = true;
        // Clears what the previously shown good left behind before binding. The inner closure
        // copies step and max because both are gone by the time of the click.
        auto bind = [&](engine::Ref<engine::Button>& b, int step) {
            if (!b) return;
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(this, [this, step, max] { QuantityChange(step, max); });
        };
        bind(ReNumBtn, -1);
        bind(AddNumBtn, 1);
        // Adding the whole limit overshoots on purpose and lets QuantityChange clamp it: from 1
        // with a limit of 5, the sum 6 is cut to 5.
        bind(AllNumBtn, max);
        if (max == 0) {
            if (TotalPriceText) TotalPriceText->text = price;
            SetLabel(SellBtn.get(), "数量不足");
            SetInteractable({ReNumBtn.get(), AddNumBtn.get(), SellBtn.get()}, false);
        }
        if (SellBtn) {
            // Without this, confirming one good would also run the trades bound for goods shown
            // earlier.
            SellBtn->onClick.RemoveAllListeners();
            const std::string name = r.物品名称;
            SellBtn->onClick.AddListener(this, [this, name, max, entryRef] { 确认交易(name, max, entryRef); });
        }
    }
}

// Steps from the number in the field, not from Quantity, so that a count typed by hand is the
// starting point. If the text is no number, the stored Quantity is checked and written back
// without the step.
void CommodityManager::QuantityChange(int Num, int maxNum) {
    int q = Quantity;
    if (std::optional<int> v = engine::ParseInt(QuantityFieldText())) {
        q = *v + Num;
        Quantity = q;
    }
    // The result is held between 1 and the limit: stepping down from 1 gives 0 and returns to 1,
    // and stepping up from a full 5 gives 6 and returns to 5.
    if (q <= 0) {
        Quantity = 1;
        Toast("最小数量为1");
    } else if (q > maxNum) {
        Quantity = maxNum;
        Toast("已达最大");
    }
    // With nothing to trade, the field shows a notice in place of a count and the total falls back
    // to the unit price.
    if (maxNum != 0) {
        SetQuantityField(std::to_string(Quantity));
        if (TotalPriceText) TotalPriceText->text = std::to_string(Total(Price, Quantity));
    } else {
        SetQuantityField("数量不足");
        Toast("数量不足");
        if (TotalPriceText) TotalPriceText->text = std::to_string(Price);
    }
}

// Runs when editing of the field ends and refreshes the total. Text that is no number leaves the
// total alone. The upper limit is not applied here; 确认交易 checks it before a trade.
void CommodityManager::InputQuantityChange() {
    std::optional<int> v = engine::ParseInt(QuantityFieldText());
    if (!v) return;
    if (*v != 0) {
        if (TotalPriceText) TotalPriceText->text = std::to_string(Total(Price, *v));
    } else {
        SetQuantityField("1");
        Toast("最小售出数量为1");
    }
}

// Takes a positive cost and flips the sign: 300 is sent as "A1:-300;".
void CommodityManager::Pay(int amount) {
    ValueManager::Instance()->属性变更整合封装函数("WIN2", "A1:" + std::to_string(-amount) + ";");
}

// Checks the typed count, then chooses the trade by the good itself: crops and scrap are sold, the
// rest is bought if the cash suffices.
void CommodityManager::确认交易(const std::string& 物品名称, int max, engine::Ref<GameObject> entry) {
    // Only a whole number from 1 to the maximum reaches a trade: a negative count would pay the
    // player for buying and push crops past the storehouse for selling.
    std::optional<int> parsed = engine::ParseInt(QuantityFieldText());
    if (!parsed || *parsed > max) {
        Toast("数量不足");
        return;
    }
    if (*parsed < 1) {
        Toast("最小数量为1");
        return;
    }
    const int n = *parsed;
    ItemAndShopManager* items = ItemAndShopManager::Instance();
    // Looked up afresh by name, so the trade uses and changes the live row and not the copy the
    // panel was filled from.
    物品和商品信息类* r = items->根据物品名字找到数据类中的数据(物品名称);
    if (!r) return;
    ValueManager* values = ValueManager::Instance();
    if (IsCrop(物品名称)) {
        // The 64-bit product is clamped to the int range, so a huge sale pays the int maximum
        // instead of wrapping to a negative sum.
        const int amount = engine::SaturateToInt(static_cast<double>(Total(r->物品价格, n)));
        BackPackManager::Instance()->仓库物品增减的函数(物品名称, -n);
        values->属性变更整合封装函数("WIN2", "A1:" + std::to_string(amount) + ";");
        // Feeds the crop total that earns fame; scrap has its own counter in BackPackManager.
        UpdateSelledGoodsNum(n);
        items->打开背包调用的函数(物品名称 == "满满一袋大米" ? "WIN8粮食收购商" : "WIN8蔬果收购商");
        A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
        // The flag lets the first crop sale report to task "4" and keeps later ones from reporting
        // again.
        if (store->是否第一次出售作物 == 0) {
            store->是否第一次出售作物 = 1;
            TaskManager::Instance()->修改任务数据并检测是否完成任务("4", 1);
        }
        CloseGoodsDetailed();
        return;
    }
    if (Has(r->物品类型, "废品")) {
        const int amount = engine::SaturateToInt(static_cast<double>(Total(r->物品价格, n)));
        // Scrap is taken from the backpack, whereas crops are taken from the storehouse.
        BackPackManager::Instance()->背包物品增减的函数(物品名称, -n);
        values->属性变更整合封装函数("WIN2", "A1:" + std::to_string(amount) + ";");
        items->打开背包调用的函数("WIN8废品回收");
        BackPackManager::Instance()->废品出售数量统计并计算获得名声(n);
        CloseGoodsDetailed();
        return;
    }
    // The comparison is made in 64 bits, so an oversized total cannot wrap and pass as affordable.
    // Passing it also means that the total fits an int, which 购买 relies on.
    if (values->currentA1Value < Total(r->物品价格, n)) {
        Toast("钱不够咯");
        return;
    }
    购买(*r, n, entry.get());
}

// Expects a checked count and enough cash; it tests neither again. The branches take payment
// themselves, so a new kind of purchase needs its own Pay call. r refers to the live row, so
// changes to stock, ownership and status reach the shared list.
void CommodityManager::购买(物品和商品信息类& r, int n, GameObject* entry) {
    ItemAndShopManager* items = ItemAndShopManager::Instance();
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    const std::string name = r.物品名称;
    const int total = static_cast<int>(Total(r.物品价格, n));  // the cash covered it
    // Stock of a one-off good; the last one makes it owned.
    auto takeStock = [&]() -> bool {
        // Returns true when this purchase emptied the stock: 1 minus 1 marks the good as owned,
        // while 2 minus 1 leaves it on sale.
        r.商店数量 -= n;
        if (r.商店数量 != 0) return false;
        r.商品状态 = "已拥有";
        SetEntryPriceLabel(entry, "已拥有");
        SetLabel(SellBtn.get(), "已拥有");
        return true;
    };
    switch (PurchaseOf(name)) {
        case Purchase::Gift:
            r.物品数量 += n;
            values->WIN2_ValueShow(name, n);
            Pay(total);
            break;
        case Purchase::Ticket:
            购买彩票(r);
            // Returns early because 购买彩票 has already paid and closed the panel.
            return;
        case Purchase::Ingredient:
            r.物品数量 += n;
            values->WIN2_ValueShow(name, n);
            Pay(total);
            TaskManager::Instance()->修改任务数据并检测是否完成任务("999017", 1);
            break;
        case Purchase::FarmSupply:
            r.物品数量 += n;
            values->WIN2_ValueShow(name, n);
            Pay(total);
            // The vendor's stock is cut before the window is opened again, so the reopened window
            // can work from the new number.
            r.商店数量 -= n;
            items->打开背包调用的函数("WIN8临时商人");
            break;
        case Purchase::IronTools:
            takeStock();
            // Tools are held as a level and not as a count, so 物品数量 is left alone.
            store->农具级别 = 2;
            values->WIN2_ValueShow("FarmToolsLevel", 2);
            Pay(total);
            break;
        case Purchase::CustomTools:
            takeStock();
            store->农具级别 = 3;
            values->WIN2_ValueShow("FarmToolsLevel", 3);
            Pay(total);
            // Hidden at once, since a later purchase of the iron tools would put the level back to
            // 2.
            if (物品和商品信息类* iron = items->根据物品名字找到数据类中的数据("泛用铁制农具")) iron->是否显示 = "隐藏";
            items->打开背包调用的函数("WIN8临时商人");
            break;
        case Purchase::AirConditioner:
            takeStock();
            r.物品数量 += n;
            store->空调级别 = 1;
            game::SetShown(store->普通空调, true);
            Pay(total);
            break;
        case Purchase::QuietAirConditioner: {
            if (takeStock())
                if (物品和商品信息类* plain = items->根据物品名字找到数据类中的数据("普通空调")) plain->商品状态 = "已失效";
            r.物品数量 += n;
            store->空调级别 = 2;
            game::SetShown(store->高级空调, true);
            // Both air conditioners are built at the same spot at home, so the old one has to go
            // when the new one appears.
            game::SetShown(store->普通空调, false);
            Pay(total);
            items->打开背包调用的函数("WIN8家居商城");
            break;
        }
        case Purchase::Bed:
            takeStock();
            r.物品数量 += n;
            store->床级别 = 2;
            // The beds share one position as well, so showing one goes with hiding the other.
            game::SetShown(store->二级床, true);
            game::SetShown(store->一级床, false);
            Pay(total);
            break;
        case Purchase::StudioFurniture: {
            takeStock();
            r.物品数量 += n;
            // Raised before the studio call below, so that anything there which reads the count
            // includes the new piece.
            store->工作室家具激活数量 += 1;
            UiWorkingRoomManager::Instance()->设计师高效插件生效更新员工工作能力和订单目标进度降低();
            // Pointers to members, matched by index with names below; the two lists must keep the
            // same order.
            engine::Ref<GameObject> A2_SceneObjectManager::*objects[] = {
                &A2_SceneObjectManager::工作室茶水桌套装, &A2_SceneObjectManager::工作室咖啡机,
                &A2_SceneObjectManager::工作室冰箱, &A2_SceneObjectManager::工作室摆件架};
            const char* names[] = {"工作室茶水桌套装", "工作室咖啡机", "工作室冰箱", "工作室摆件架"};
            for (int i = 0; i < 4; ++i)
                if (name == names[i]) game::SetShown(store->*objects[i], true);
            Pay(total);
            break;
        }
        case Purchase::Other: break;
    }
    CloseGoodsDetailed();
}

// Stores which ticket was bought for the draw to come. Since 彩票中奖索引 has room for one ticket, the
// stock of all four is emptied, and the panel then refuses another until they are restocked.
void CommodityManager::购买彩票(物品和商品信息类& r) {
    累积买彩票次数 += 1;
    // From the 30th purchase on, each further ticket reports this achievement again.
    if (累积买彩票次数 >= 30) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(31, 1);
    Pay(r.物品价格);
    ItemAndShopManager* items = ItemAndShopManager::Instance();
    int number = 0;
    for (int i = 0; i < 4; ++i) {
        if (物品和商品信息类* t = items->根据物品名字找到数据类中的数据(kTickets[i])) t->商店数量 = 0;
        // "200注彩票" sits at position 1, so it is stored as 2 and drawn from the second row of
        // kPrizes. 0 stays reserved for no ticket.
        if (r.物品名称 == kTickets[i]) number = i + 1;
    }
    彩票中奖索引 = number;
    items->打开背包调用的函数("WIN8礼品店");
    CloseGoodsDetailed();
}

// Gives one fame for each full 50 crops sold in total. Comparing whole fifties of both totals
// keeps remainders: from 0, selling 110 gives 2 fame; 30 more make 140 and give none; 10 more
// reach 150 and give 1.
void CommodityManager::UpdateSelledGoodsNum(int num) {
    SelledGoodsNum += num;
    const int now = SelledGoodsNum / 50;
    const int last = LastSelledGoodsNum / 50;
    if (now <= last) return;
    ValueManager::Instance()->ChangeValue("WIN2", "C1", now - last);
    Toast("出售的数量多了，商人对我也有了印象<color=red>（名声提升了）</color>");
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    // Moved up only after an award. Sales that give no fame still count, because SelledGoodsNum
    // already holds them.
    LastSelledGoodsNum = SelledGoodsNum;
}

// Raises the vegetable and fruit prices by 40 percent while the event's counter is 1. It starts
// from the day's rolled prices, so repeated calls do not compound: 7 becomes 9.8 and is stored as
// 9. The item list itself is not changed.
void CommodityManager::C1C2UpPrice_RandomEvent() {
    if (EventAndStoryManager::Instance()->RandomEvent14Time != 1) return;
    G1_Price = Trunc(static_cast<float>(TodayG1_Price) * 1.4f);
    G2_Price = Trunc(static_cast<float>(TodayG2_Price) * 1.4f);
    if (G1_PriceText) G1_PriceText->text = std::to_string(G1_Price) + "元";
    if (G2_PriceText) G2_PriceText->text = std::to_string(G2_Price) + "元";
}
