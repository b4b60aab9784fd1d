/*
 * Serves two storehouses with one component. Each touch builds an option menu: the temporary one
 * offers opening and enlarging, the big one requires the lease and offers opening. Opening goes
 * through ItemAndShopManager with a WIN5 key, whose ending sets the window title.
 */
#include "game/farm_trade/NPC_StoreHouse.h"

#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/FarmSite.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/story/DialogManager.h"
#include "game/town/NpcOptions.h"

namespace {

// The free space is worked out when the menu is built: a limit of 200 with 50 used reads 剩余容量150.
// The condition always holds, so opening is possible even when nothing is free.
npc::Option OpenOption(const char* title, const char* key) {
    BackPackManager* bag = BackPackManager::Instance();
    // An owned copy for the action, which runs after this function has returned.
    const std::string key5 = key;
    return {title, "打开:;", "剩余容量" + std::to_string(bag->LimitBackpackQuantity - bag->CurrentBackpackQuantity) + ":;",
            {npc::RequireSilently([] { return true; })}, "1;", {[key5] {
                ItemAndShopManager::Instance()->打开背包调用的函数(key5);
                BackPackManager::Instance()->UpdateBackpackQuantity();
            }}};
}

}  // namespace

void NPC_StoreHouse::Update() {
    NPC_Manager* npc = NPC_Manager::Instance();
    // Both checks run every frame on the same object; the name passed along decides which of them
    // answers.
    npc->检测射线点击气泡(activationDistance, gameObject(), "NPC_StoreHouse", [this] { 临时仓库(); });
    npc->检测射线点击气泡(activationDistance, gameObject(), "NPC_BigStoreHouse", [this] { 大仓库(); });
}

void NPC_StoreHouse::临时仓库() {
    npc::OptionTable options{OpenOption("临时仓库", "WIN5临时仓库")};
    // Steps of 200 up to 800: at 600 one more enlargement is offered, at 800 the other branch
    // shows an option that just explains the limit.
    if (BackPackManager::Instance()->旧宅仓库上限 < 800) {
        options.push_back({"改造扩容", "现金:-1000;体力:-30;", "仓库容量:200;",
                           {npc::Require([] { return farm_site::Cash() >= 1000; }, "现在没那么多钱"),
                            npc::Require([] { return farm_site::Stamina() >= 30; }, "没力气了,改天吧")},
                           "1;",
                           {[] {
                               ValueManager* values = ValueManager::Instance();
                               values->ChangeValue("WIN2", "A1", -1000);
                               values->ChangeValue("WIN2", "A2", -30);
                               BackPackManager* bag = BackPackManager::Instance();
                               // The new limit is set before UpdateBackpackQuantity is called, so
                               // that call already works with it.
                               bag->旧宅仓库上限 += 200;
                               values->WIN2_ValueShow("LimitBackpackQuantity", 200);
                               bag->UpdateBackpackQuantity();
                               DialogManager::Instance()->Play(100012_row,
                                                               [] { Ui_Manager::Instance()->Show_WINDOWS_2_Return(); });
                           }}});
    } else {
        options.push_back({"改造扩容", "已达最大改造度:;", ":;", {npc::RequireSilently([] { return true; })}, "1;",
                           {[] { farm_site::Toast("这座老房子的空间已经几乎被利用干净了,没有改造空间"); }}});
    }
    npc::ShowOptions(options);
}

void NPC_StoreHouse::大仓库() {
    // Without a lease no menu is built at all.
    if (!farm_site::RequireLease()) return;
    npc::ShowOptions({OpenOption("大仓库", "WIN5农田仓库")});
}
