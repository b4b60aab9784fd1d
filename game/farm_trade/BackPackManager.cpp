/*
 * Changes owned item counts, totals the crops against the storehouse capacity, scatters scrap
 * pickups over the maps and fills the item popup. The counts live in ItemAndShopManager's records;
 * both change functions go through 物品增减, which edits the record and hands the real change to
 * ValueManager for a row, before Ui_Manager shows the window. The crop total and the limit are
 * derived values, so a count or lease changed elsewhere reaches them only at the next
 * UpdateBackpackQuantity.
 */
#include "game/farm_trade/BackPackManager.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/core/AchievementManagement.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/GiftBackpackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/phone/PhoneManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

using engine::GameObject;

// Spawned pickups get this name and the next refresh finds the old ones by it, so a renamed pickup
// would stay on the map.
constexpr const char* kPickupName = "废品预制体";
constexpr const char* kSpawnAreaName = "生成废品的范围";

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// How many pickups a map gets: its name picks the range, both ends included.
int SpawnCountFor(const std::string& map) {
    if (map == "GovernmentCenter" || map == "Hometown" || map == "BigFarmland") return engine::Random::Range(2, 5);
    if (map == "Market" || map == "HighSchool") return engine::Random::Range(3, 6);
    return engine::Random::Range(1, 4);
}

}  // namespace

// The strings are the keys the values are stored under, so they have to stay as spelled,
// "AcitveRenovationWarehouse" included, for stored values to be found.
void BackPackManager::DeclareSavedFields(engine::SaveFields& f) {
    f.Field("CurrentBackpackQuantity", CurrentBackpackQuantity);
    f.Field("LimitBackpackQuantity", LimitBackpackQuantity);
    f.Field("旧宅仓库上限", 旧宅仓库上限);
    f.Field("农田仓库上限", 农田仓库上限);
    f.Field("AcitveRenovationWarehouse", AcitveRenovationWarehouse);
    f.Field("已出售数量", 已出售数量);
    f.Field("上次计算名声时已出售废品数量", 上次计算名声时已出售废品数量);
}

void BackPackManager::Awake() {
    刷新废品的函数();
    // Has to come before the recount, which builds the limit from it.
    旧宅仓库上限 = 400;
    UpdateBackpackQuantity();
}

void BackPackManager::UpdateBackpackQuantity() {
    ItemAndShopManager* items = ItemAndShopManager::Instance();
    int held = 0;
    for (const char* crop : kCrops)
        if (物品和商品信息类* r = items->根据物品名字找到数据类中的数据(crop)) held += r->物品数量;
    CurrentBackpackQuantity = held;
    // With 400 for the old house and, say, 600 for the big storehouse, the limit is 1000 while
    // plot 4 is leased and 400 otherwise.
    LimitBackpackQuantity = 旧宅仓库上限 + (PlantingManager::Instance()->土地4是否已租用 == 1 ? 农田仓库上限 : 0);
    SetText(BackpackQuantityText,
            "物品数量: " + std::to_string(CurrentBackpackQuantity) + "/" + std::to_string(LimitBackpackQuantity));
    if (CurrentBackpackQuantity >= 10000) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(18, 1);
}

// Changes an owned count and lists what really changed: a removal of more than is owned lists
// only the count that was there. Returns the listed change.
int BackPackManager::物品增减(const std::string& 物品名称, int 数量) {
    物品和商品信息类* r = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(物品名称);
    if (!r) return 0;
    r->物品数量 += 数量;
    int listed = 数量;
    // Owning 3 and removing 5 leaves -2, so the listed change is -(-2 + 5) = -3 and the count is
    // reset to 0. Removing exactly 3 also lands here and lists -3.
    if (r->物品数量 <= 0) {
        listed = -(r->物品数量 + std::abs(数量));
        r->物品数量 = 0;
    }
    ValueManager::Instance()->WIN2_ValueShow(物品名称, listed);
    return listed;
}

void BackPackManager::仓库物品增减的函数(const std::string& 物品名称, int 数量) {
    const int before = CurrentBackpackQuantity;
    物品增减(物品名称, 数量);
    UpdateBackpackQuantity();
    // Removing a crop that is already at 0 leaves the total alone, so no window opens for it.
    if (CurrentBackpackQuantity != before) Ui_Manager::Instance()->Show_WINDOWS_2_Return();
}

void BackPackManager::背包物品增减的函数(const std::string& 物品名称, int 数量) {
    物品增减(物品名称, 数量);
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
}

void BackPackManager::废品出售数量统计并计算获得名声(int num) {
    已出售数量 += num;
    // Whole lots of 30 are compared, not the difference, so a remainder still counts later. Going
    // from 25 to 35 sold gives 1 - 0 = 1 point, and the next one comes at 60, not 65. One sale
    // from 25 to 95 gives 3.
    const int now = 已出售数量 / 30;
    const int last = 上次计算名声时已出售废品数量 / 30;
    if (now <= last) return;
    ValueManager::Instance()->ChangeValue("WIN2", "C1", now - last);
    GlobalPromptManagger::Instance()->CreateGlobalPrompt("往来多了，商人对我也有了印象<color=red>（名声提升了）</color>");
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    上次计算名声时已出售废品数量 = 已出售数量;
}

void BackPackManager::PlacePopupAt(GameObject* popup, GameObject* entry, float heightFactor) {
    if (!popup || !entry) return;
    engine::Transform& t = popup->transform();
    const engine::Vector3 at = entry->transform().position();
    // A popup 400 wide has its centre put 260 to the right of the entry, which leaves its left
    // edge 60 away from the entry's position. heightFactor lowers it by that share of its height.
    t.setPosition({at.x + 0.65f * t.sizeDelta.x, at.y - heightFactor * t.sizeDelta.y, at.z});
    // Keep the whole popup on the screen.
    engine::Vector3 p = t.position();
    const float halfW = t.sizeDelta.x / 2, halfH = t.sizeDelta.y / 2;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // std::clamp needs its lower bound not to exceed the upper one, and std::max ensures that for
    // a popup larger than the screen: 1000 wide on 800 gives 500 for both, so the left edge sits
    // at 0.
    p.x = std::clamp(p.x, halfW, std::max(halfW, w - halfW));
    p.y = std::clamp(p.y, halfH, std::max(halfH, h - halfH));
    t.setPosition(p);
}

void BackPackManager::点击背包或仓库物品图标(GameObject* entry, const std::string& 物品名称,
                                           const std::string& 物品类型) {
    Ui_Manager* ui = Ui_Manager::Instance();
    auto open = [](const engine::Ref<GameObject>& w) { return w && w->activeInHierarchy(); };
    // The type is searched for a word, and the matching window must be open too. A type with "查看"
    // still gets the gift test when the backpack window is closed.
    if (物品类型.find("查看") != std::string::npos && open(ui->WINDOWS_5_Backpack)) {
        if (GoodsDetailed) GoodsDetailed->SetActive(true);
        if (CloseBtn) CloseBtn->SetActive(true);
        PlacePopupAt(GoodsDetailed.get(), entry, 0.34f);
        更新物品详情文本(物品名称);
    } else if (物品类型.find("礼物") != std::string::npos && open(ui->WINDOWS_13_GiftBackpack)) {
        GiftBackpackManager* gifts = GiftBackpackManager::Instance();
        PlacePopupAt(gifts->GiftsDetailed.get(), entry, 0.34f);
        gifts->更新礼物详情信息(物品名称);
        if (gifts->GiftsDetailed) gifts->GiftsDetailed->SetActive(true);
        if (gifts->CloseBtn) gifts->CloseBtn->SetActive(true);
    }
}

void BackPackManager::CloseGoodsDetailed() {
    if (CloseBtn) CloseBtn->SetActive(false);
    if (GoodsDetailed) GoodsDetailed->SetActive(false);
}

void BackPackManager::更新物品详情文本(const std::string& 物品名称) {
    for (const auto& r : ItemAndShopManager::Instance()->物品和商品信息类ListT) {
        if (r.物品名称 != 物品名称) continue;
        // The icon is reached by position, as the first child of the popup's third child, so the
        // popup's child order matters.
        if (GoodsDetailed && GoodsDetailed->transform().childCount() > 2) {
            GameObject* frame = GoodsDetailed->transform().GetChild(2)->gameObject();
            if (frame->transform().childCount() > 0)
                if (auto* img = frame->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>())
                    img->sprite = r.物品图标;
        }
        SetText(GoodsNameText, r.物品名称);
        SetText(GoodsNumText, std::to_string(r.物品数量));
        SetText(DetailText, r.物品描述);
        SetText(AtherText, r.物品其他描述);
    }
}

void BackPackManager::刷新废品的函数() {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    GameObject* parent = maps->MapsParentTransform.get();
    if (!parent) {
        engine::Log::Warning("BackPackManager: 没有 MapsParentTransform, 废品未刷新");
        return;
    }
    std::vector<GameObject*> places;
    for (const auto& child : parent->children()) places.push_back(child.get());
    for (GameObject* map : places) {
        // The old pickups are collected first, so that destroying them does not disturb the child
        // list while it is being walked.
        std::vector<GameObject*> old;
        for (const auto& child : map->children())
            if (child->name == kPickupName) old.push_back(child.get());
        for (auto it = old.rbegin(); it != old.rend(); ++it) engine::Destroy(*it);

        GameObject* areaObj = PhoneManager::FindDeepChild(map, kSpawnAreaName);
        // A map without a spawn area has lost its old pickups by now and gets no new ones.
        if (!areaObj) continue;
        engine::Transform* area = &areaObj->transform();
        spawnCount = SpawnCountFor(map->name);
        // The area is a one-unit sprite scaled to its size.
        const engine::Vector3 c = area->position();
        const engine::Vector3 s = area->lossyScale();
        // A centre at 10 with a scale of 4 gives 8 to 12. std::abs keeps the lower end first when
        // the area is mirrored by a negative scale.
        rangeX = {c.x - std::abs(s.x) / 2, c.x + std::abs(s.x) / 2};
        rangeY = {c.y - std::abs(s.y) / 2, c.y + std::abs(s.y) / 2};
        if (!废品预制件) {
            engine::Log::Warning("BackPackManager: 没有废品预制件");
            continue;
        }
        for (int i = 0; i < spawnCount; ++i) {
            const float x = engine::Random::Range(rangeX.x, rangeX.y);
            const float y = engine::Random::Range(rangeY.x, rangeY.y);
            GameObject* pickup = engine::Instantiate(废品预制件.get(), map);
            pickup->transform().setPosition({x, y, -5});
            pickup->name = kPickupName;
            pickup->SetActive(true);
        }
    }
}

void BackPackManager::测试仓库作物增减(const std::string& 加还是减) {
    // Anything other than "+" counts as a removal. Each crop goes through the normal path, so
    // rows, total and window follow as in play.
    for (const char* crop : kCrops) 仓库物品增减的函数(crop, 加还是减 == "+" ? 100 : -100);
}

void BackPackManager::测试背包物品增减(const std::string& 加还是减) {
    std::vector<std::string> names;
    // Picks the items whose type mentions "背包" and collects their names before changing any count.
    for (const auto& r : ItemAndShopManager::Instance()->物品和商品信息类ListT)
        if (r.物品类型.find("背包") != std::string::npos) names.push_back(r.物品名称);
    for (const auto& n : names) 背包物品增减的函数(n, 加还是减 == "+" ? 10 : -10);
}
