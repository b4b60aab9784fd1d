/*
 * Gives gifts along two routes that share one detail panel, one give button and
 * ReceivingGiftPersonIndex. A named item record goes through 更新礼物详情信息, which binds the button to
 * 赠送礼物; a fixed slot goes through ClickGiftsIcon and UpdateGiftsDetailed, which bind it to
 * GiveFromSlot. Whichever route filled the panel last decides what a press gives, while the
 * receiver is read at the press. Slot counts change through Gifts_Number_Change, which also
 * creates or destroys the slot's icon. Awake has to hide the slot templates before Start builds
 * icons for the counts already held.
 */
#include "game/farm_trade/GiftBackpackManager.h"

#include <algorithm>

#include "game/SceneHelpers.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/story/DialogManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

using GameObject = engine::GameObject;
using W = WIN6_And_Relation_Manager;

// Today's gift count of a receiver; 林婉静 (4) counts only in the fixed slots.
int* DailyGiftCount(int receiver, bool withLinwanjing) {
    // The result points at the live counter, so callers can both test and change it. Null means no
    // daily count applies, and callers must check for it.
    W* rel = W::Instance();
    if (!rel) return nullptr;
    switch (receiver) {
        case 1: return &rel->AiweiDailyGiftTimes;
        case 2: return &rel->XiaohuaDailyGiftTimes;
        case 3: return &rel->HetongxueDailyGiftTimes;
        case 4: return withLinwanjing ? &rel->LinwanjingDailyGiftTimes : nullptr;
        default: return nullptr;
    }
}

void Toast(const std::string& text) { GlobalPromptManagger::Instance()->CreateGlobalPrompt(text); }

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// The detail panel's picture: the first child of its third child.
void SetPanelPicture(GameObject* panel, const std::string& sprite) {
    GameObject* frame = game::ChildAt(panel, 2);
    GameObject* picture = game::ChildAt(frame, 0);
    if (auto* img = picture ? picture->GetComponent<engine::Image>() : nullptr) img->sprite = sprite;
}

// One entry of a gift effect: "receiver:key:amount:row".
struct GiftEntry {
    int receiver = 0;
    std::string key;
    int amount = 0;
    int row = 0;
};

// Blank entries, entries with fewer than four fields and entries whose numbers do not read are
// skipped (logged): a gift never applies half an entry.
std::vector<GiftEntry> ParseGiftEffect(const std::string& effect, const std::string& itemName) {
    std::vector<GiftEntry> out;
    for (const std::string& raw : engine::utf8::SplitNonEmpty(effect, ";")) {
        const std::string part = engine::utf8::Trim(raw);
        if (part.empty()) continue;
        const auto fields = engine::utf8::Split(part, ":");
        // Text without a colon is dropped here without a log line; past this point fields[1]
        // exists.
        if (fields.size() < 2) continue;
        const auto receiver = engine::ParseInt(fields[0]);
        // A missing field becomes nullopt and so fails like an unreadable number: "1:AiweiF:3" has
        // no row and is skipped, "1:AiweiF:3:99" passes.
        const auto amount = fields.size() > 2 ? engine::ParseInt(fields[2]) : std::nullopt;
        const auto row = fields.size() > 3 ? engine::ParseInt(fields[3]) : std::nullopt;
        // The optionals are tested for presence, not value, so an amount of 0 is accepted.
        if (!receiver || !amount || !row || engine::utf8::Trim(fields[1]).empty()) {
            engine::Log::Error("礼物效果格式错误: " + itemName + " 的 \"" + part + "\", 跳过");
            continue;
        }
        out.push_back({*receiver, engine::utf8::Trim(fields[1]), *amount, *row});
    }
    return out;
}

// The six fixed slots of the older gifts.
struct SlotInfo {
    const char* key;  // saved as key + "_Number"; the value-change row
    const char* name;
    const char* detail;
    const char* other;
    // A member pointer, because the sprite names live in the manager object while this table is
    // static; it is resolved when the panel is filled.
    std::string GiftBackpackManager::*picture;
    DialogRow rows[4];  // 艾薇, 小花, 何同学, 林婉静
    int amounts[3];     // AiweiF, XiaohuaF, HetongxueF
};
// Indexed by the same slot number as GiftBackpackManager::slots, so the order must stay in step
// with it. Rows and amounts are indexed by receiver - 1: slot 1 given to receiver 2 plays row 108
// and adds 3 to XiaohuaF.
const SlotInfo kSlots[GiftBackpackManager::kSlotCount] = {
    {"Gifts_1", "可爱美术公仔", "一个线条优美,充满设计感的绒毛公仔", "你看他像不像一个礼物",
     &GiftBackpackManager::Gifts1_Icon, {99_row, 111_row, 119_row, 122_row}, {3, 2, 1}},
    {"Gifts_2", "新疆极品特制蜜糖", "晶莹剔透，呈琥珀色，色泽均匀，光泽明亮", "甜食爱好者的宝贝",
     &GiftBackpackManager::Gifts2_Icon, {102_row, 108_row, 119_row, 124_row}, {2, 3, 1}},
    {"Gifts_3", "经典文学书籍礼盒", "厚厚的一套经典文学书籍礼盒", "萝卜青菜,各有所爱",
     &GiftBackpackManager::Gifts3_Icon, {105_row, 113_row, 117_row, 120_row}, {1, 1, 2}},
    {"Gifts_4", "热门游戏卡带", "时下热门的游戏卡带,插卡即玩", "有的人就喜欢打游戏",
     &GiftBackpackManager::Gifts4_Icon, {105_row, 113_row, 115_row, 124_row}, {1, 1, 3}},
    {"Gifts_other1", "自己手绘的画", "自己手绘的家乡风景画", "歪歪扭扭,但是心意",
     &GiftBackpackManager::Gifts_other1_Icon, {102_row, 111_row, 117_row, 122_row}, {2, 2, 2}},
    {"Gifts_other2", "手工花篮", "纯手工编织的花篮,有一种特别的精致感", "这年头,手工才值得珍惜",
     &GiftBackpackManager::Gifts_other2_Icon, {102_row, 111_row, 117_row, 122_row}, {2, 2, 2}},
};
// Parallel to SlotInfo::amounts: receiver 1 to 3 maps to index 0 to 2.
const char* const kFavourKeys[] = {"AiweiF", "XiaohuaF", "HetongxueF"};

}  // namespace

void GiftBackpackManager::DeclareSavedFields(engine::SaveFields& f) {
    f.Field("ReceivingGiftPersonIndex", ReceivingGiftPersonIndex);
    for (int i = 0; i < kSlotCount; ++i) f.Field(std::string(kSlots[i].key) + "_Number", slots[i].数量);
}

void GiftBackpackManager::Awake() {
    if (!_instance) _instance = this;
    // A template's active flag later tells Gifts_Number_Change whether the slot is on display, so
    // it has to start out hidden.
    for (Slot& s : slots) game::SetShown(s.模板, false);
}

void GiftBackpackManager::Start() {
    for (int i = 0; i < kSlotCount; ++i)
        if (slots[i].数量 > 0) Gifts_Number_Change_初始化(i);
}

void GiftBackpackManager::更新礼物详情信息(const std::string& 物品名称) {
    // With two records of one name the last one is shown and given.
    const 物品和商品信息类* found = nullptr;
    for (const auto& r : ItemAndShopManager::Instance()->物品和商品信息类ListT)
        if (r.物品名称 == 物品名称) found = &r;
    // Nothing has been touched yet, so an unknown name leaves the panel and the button's previous
    // action as they were.
    if (!found) {
        engine::Log::Error("GiftBackpackManager: 物品表中没有 " + 物品名称);
        return;
    }
    SetPanelPicture(GiftsDetailed.get(), found->物品图标);
    SetLabel(GiftsNameText, found->物品名称);
    SetLabel(DetailText, found->物品描述);
    SetLabel(AtherText, found->物品其他描述);
    if (!GiftBtn) {
        engine::Log::Error("GiftBackpackManager: 没有 GiftBtn, 礼物送不出去");
        return;
    }
    // The button is reused, so the old listener must go or one press would also give the item
    // shown before. The name is captured by value and the record looked up again at the press, so
    // no pointer into the list is kept.
    GiftBtn->onClick.RemoveAllListeners();
    GiftBtn->onClick.AddListener(this, [this, 物品名称] { 赠送礼物(物品名称); });
}

void GiftBackpackManager::赠送礼物(const std::string& 物品名称) {
    物品和商品信息类* record = nullptr;
    for (auto& r : ItemAndShopManager::Instance()->物品和商品信息类ListT)
        if (r.物品名称 == 物品名称) record = &r;
    if (!record) return;
    std::vector<GiftEntry> mine;
    // An effect may name several receivers; only the entries for the current one are kept.
    for (const GiftEntry& e : ParseGiftEffect(record->礼物效果, 物品名称))
        if (e.receiver == ReceivingGiftPersonIndex) mine.push_back(e);
    if (mine.empty()) return;  // nothing this person would take: the gift stays in the bag
    // One gift a day per person, and only what is owned: the button does not close the panel, so
    // a second press would otherwise give again, past the day's limit and below zero.
    int* today = DailyGiftCount(ReceivingGiftPersonIndex, false);
    if (today && *today >= 1) return Toast("频繁送礼会被当成负担吧");
    if (record->物品数量 < 1) return Toast("这份礼物已经送出去了");
    ValueManager* values = ValueManager::Instance();
    // Each entry costs one item and raises the day's count by one. With two entries and 5 items, 3
    // remain and the count is 2; with a single item the second entry is not applied.
    for (const GiftEntry& e : mine) {
        if (record->物品数量 < 1) break;
        values->属性变更整合封装函数("WIN2", e.key + ":" + std::to_string(e.amount) + ";");
        record->物品数量 -= 1;
        values->WIN2_ValueShow(record->物品名称, -1);
        DialogManager::Instance()->Play(DialogRow::FromData(e.row));
        if (today) *today += 1;
    }
    ItemAndShopManager::Instance()->RefreshGiftEntryCount(物品名称, record->物品数量);
}

void GiftBackpackManager::CloseGiftsDetailed() {
    game::SetShown(CloseBtn, false);
    game::SetShown(GiftsDetailed, false);
}

// --- The older fixed slots -------------------------------------------------------------------

void GiftBackpackManager::ClickGiftsIcon(GameObject* icon) {
    int slot = -1;
    // The null test matters because slots without an icon hold null too, and a null argument would
    // match them.
    for (int i = 0; i < kSlotCount; ++i)
        if (icon && slots[i].图标.get() == icon) slot = i;
    if (slot < 0) return;
    BackPackManager::PlacePopupAt(GiftsDetailed.get(), icon, 0.34f);
    game::SetShown(GiftsDetailed, true);
    game::SetShown(CloseBtn, true);
    UpdateGiftsDetailed(slot);
}

void GiftBackpackManager::UpdateGiftsDetailed(int slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    const SlotInfo& info = kSlots[slot];
    SetPanelPicture(GiftsDetailed.get(), this->*info.picture);
    SetLabel(GiftsNameText, info.name);
    SetLabel(DetailText, info.detail);
    SetLabel(AtherText, info.other);
    if (!GiftBtn) return;
    GiftBtn->onClick.RemoveAllListeners();
    GiftBtn->onClick.AddListener(this, [this, slot] { GiveFromSlot(slot); });
}

void GiftBackpackManager::GiveFromSlot(int slot) {
    if (slots[slot].数量 < 1) return Toast("这份礼物已经送出去了");
    Gifts_Number_Change(slot, -1);
    const int receiver = ReceivingGiftPersonIndex;
    if (receiver < 1 || receiver > 4) return;
    // Set rather than added to, and not tested first. For receivers 1 to 3 this is the counter
    // 赠送礼物 checks, so a slot gift uses up that day's record gift as well.
    if (int* today = DailyGiftCount(receiver, true)) *today = 1;
    const SlotInfo& info = kSlots[slot];
    // The callback holds its own copy of the receiver, so a later change of
    // ReceivingGiftPersonIndex cannot credit someone else.
    DialogManager::Instance()->Play(info.rows[receiver - 1], [receiver, slot] {
        if (receiver > 3) return;  // her key is no attribute: the chat is all
        ValueManager::Instance()->ChangeValue("WIN2", kFavourKeys[receiver - 1], kSlots[slot].amounts[receiver - 1]);
        Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    });
}

GameObject* GiftBackpackManager::CreateGifts(GameObject* 模板) {
    if (!模板 || !GiftsIcons) {
        engine::Log::Error("GiftBackpackManager: 缺少礼物模板或 GiftsIcons");
        return nullptr;
    }
    GameObject* icon = engine::Instantiate(模板, GiftsIcons.get());
    icon->SetActive(true);
    icon->transform().SetAsFirstSibling();
    return icon;
}

void GiftBackpackManager::Gifts_Number_Change_初始化(int slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    Slot& s = slots[slot];
    game::SetShown(s.模板, true);
    GameObject* icon = CreateGifts(s.模板.get());
    // The icon is recorded and made clickable only while the slot has none, which is why removal
    // must clear 图标.
    if (icon && !s.图标) {
        s.图标 = icon;
        engine::Ref<GameObject> iconRef(icon);
        if (auto* b = icon->GetComponent<engine::Button>())
            b->onClick.AddListener(this, [this, iconRef] {
                if (iconRef) ClickGiftsIcon(iconRef.get());
            });
    }
    RefreshSlotCount(slot);
}

void GiftBackpackManager::Gifts_Number_Change(int slot, int delta) {
    if (slot < 0 || slot >= kSlotCount) return;
    Slot& s = slots[slot];
    // Clamped at zero, then compared with what is displayed. Going from 0 to 1 builds the icon, 3
    // to 4 only updates the number, and 1 to 0 hides the template and destroys the icon.
    s.数量 = std::max(0, s.数量 + delta);
    const bool shown = s.模板 && s.模板->activeSelf();
    if (!shown && s.数量 > 0) {
        Gifts_Number_Change_初始化(slot);
    } else if (shown && s.数量 == 0) {
        game::SetShown(s.模板, false);
        if (s.图标) engine::Destroy(s.图标.get());
        s.图标 = nullptr;
    }
    ValueManager::Instance()->WIN2_ValueShow(kSlots[slot].key, delta);
    RefreshSlotCount(slot);
}

void GiftBackpackManager::RefreshSlotCount(int slot) {
    GameObject* icon = slots[slot].图标.get();
    // Found by name, so the template needs a "GiftsNumber" child whose first child carries the
    // Text.
    GameObject* number = icon ? icon->FindChild("GiftsNumber") : nullptr;
    GameObject* label = game::ChildAt(number, 0);
    if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr) t->text = std::to_string(slots[slot].数量);
}

void GiftBackpackManager::Sell_Goods_Number_Change(GameObject* shopIcon, int delta) {
    // The position here is the slot number. The two hand-made gifts, slots 4 and 5, are not
    // listed, and an icon with another name changes nothing.
    static const char* const kShopIcons[] = {"Gifts1_Icon", "Gifts2_Icon", "Gifts3_Icon", "Gifts4_Icon"};
    if (!shopIcon) return;
    for (int i = 0; i < 4; ++i)
        if (shopIcon->name == kShopIcons[i]) Gifts_Number_Change(i, delta);
}

void GiftBackpackManager::GiftsNumberAdd() {
    for (int i = 0; i < kSlotCount; ++i) Gifts_Number_Change(i, 1);
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
}

void GiftBackpackManager::GiftsNumberDe() {
    // Slots already at zero stay there through the clamp in Gifts_Number_Change.
    for (int i = 0; i < kSlotCount; ++i) Gifts_Number_Change(i, -1);
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
}
