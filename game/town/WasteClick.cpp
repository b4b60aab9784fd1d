/*
 * Turns a touched scrap pickup into scrap or cash. Update offers the touch test a callback each
 * frame; a touch runs OnTouch, which draws the reward, pays it, counts the pickup and destroys the
 * object. The daily pickup count and the scratch streak live in the shared store, so they outlast
 * any single pickup.
 */
#include "game/town/WasteClick.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerStopMove.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/town/TownKit.h"

namespace {

// Nine of the ten entries are 2, and the cash branch draws from this same list again to choose
// between the small and the large sum.
constexpr const char* kKindWeights = "1;2;2;2;2;2;2;2;2;2;";  // 1 cash, 2 scrap
constexpr int kPickupsForAchievement4 = 30;

bool Sharp(const std::string& item) { return item == "不锈钢罐头盖" || item == "废旧铁钉"; }

std::vector<std::string> ScrapItems() {
    std::vector<std::string> out;
    for (const auto& r : ItemAndShopManager::Instance()->物品和商品信息类ListT)
        if (r.物品类型.find("废品") != std::string::npos) out.push_back(r.物品名称);
    return out;
}

}  // namespace

void WasteClick::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "废品预制体", [this] { OnTouch(); });
}

void WasteClick::检查成就4是否完成() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    store->一天内拾取闪光次数 += 1;
    // The 30th pickup and each later one report progress; the count is not reset here.
    if (store->一天内拾取闪光次数 >= kPickupsForAchievement4)
        AchievementManagement::Instance()->修改成就进度并检查是否达成成就(4, 1);
}

void WasteClick::OnTouch() {
    AudioManager::Instance()->播放按钮音效("拾取");
    PlayerStopMove::Instance()->_PlayerStopMove();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (npc::Draw(kKindWeights) == 2) {
        const int quantity = engine::Random::Range(2, 6);
        const auto scrap = ScrapItems();
        // With no scrap in the item table the touch ends before Destroy and before the count, so
        // the pickup stays.
        if (scrap.empty()) {
            engine::Log::Warning("WasteClick: 物品表里没有废品, 这次什么也没捡到");
            return;
        }
        // Relies on an exclusive upper bound: with three names, Range(1, 4) gives 1 to 3, and less
        // one that is index 0 to 2.
        const std::string item = scrap[static_cast<size_t>(engine::Random::Range(1, static_cast<int>(scrap.size()) + 1) - 1)];
        BackPackManager::Instance()->背包物品增减的函数(item, quantity);
        检查成就4是否完成();
        engine::Destroy(gameObject());
        // Blunt scrap leaves the scratch streak as it was; sharp scrap that does not scratch, or
        // cash, clears it.
        if (!Sharp(item)) return;
        if (npc::Draw("1;2;2;2;") == 1) {
            store->连续被划伤次数 += 1;
            // Tested for equality, so a third scratch in a row does not report again.
            if (store->连续被划伤次数 == 2) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(5, 1);
            npc::PlayChain(1206001_row);
            npc::Effect("A3:-1;A4:-1;");
        } else {
            store->连续被划伤次数 = 0;
        }
        return;
    }
    store->连续被划伤次数 = 0;
    if (npc::Draw(kKindWeights) == 2) {
        npc::Effect("A1:20;");
        检查成就4是否完成();
        engine::Destroy(gameObject());
        return;
    }
    npc::Effect("A1:200;");
    engine::Destroy(gameObject());
    npc::PlayChain(1223001_row);
    AchievementManagement::Instance()->修改成就进度并检查是否达成成就(3, 1);
    检查成就4是否完成();
}
