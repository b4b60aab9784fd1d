/*
 * Runs the one renovation of the old house. The first touch plays an introduction whose callback
 * opens the option menu, and later touches go straight to the menu. Choosing the option charges
 * the cost, unlocks the farm objects, moves the tasks on and hides the house.
 */
#include "game/farm_trade/NPC_OldHome.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/FarmSite.h"
#include "game/story/DialogManager.h"
#include "game/town/NpcOptions.h"

void NPC_OldHome::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_OldHome", [this] { OnTouch(); });
}

void NPC_OldHome::OnTouch() {
    if (OldHomeTalkTimes != 0) {
        ClickOldHomeBubbleVoid();
        return;
    }
    // The callback runs later, so it holds a Ref and checks it before touching the object.
    engine::Ref<NPC_OldHome> self = this;
    DialogManager::Instance()->Play(100001_row, [self] {
        if (!self) return;
        // Counted in the callback, not at the touch, so the introduction repeats until it has once
        // led to the menu.
        self->OldHomeTalkTimes += 1;
        self->ClickOldHomeBubbleVoid();
    });
}

void NPC_OldHome::ClickOldHomeBubbleVoid() {
    engine::Ref<engine::GameObject> house = gameObject();
    npc::Option renovate{"改造旧宅", "体力:-30;心情:-5;", "获得农具和临时仓库:;\n体质:20;脑力:10;",
                         {npc::Require([] { return farm_site::Stamina() >= 30; }, "是个大工程呢,体力充足的时候再试试吧")},
                         "1;",
                         {[house] {
                             AudioManager::Instance()->播放按钮音效("锤子锤铁钉");
                             ValueManager* values = ValueManager::Instance();
                             values->属性变更整合封装函数("WIN2", "A2:-30;A4:-5;C2:20;C3:10;");
                             A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
                             store->是否已改造旧宅 = true;
                             // Tools are given at level 0 alone, so a player who already has
                             // better ones keeps them.
                             if (store->农具级别 == 0) {
                                 store->农具级别 = 1;
                                 values->WIN2_ValueShow("FarmToolsLevel", 1);
                             }
                             // Pointers to the references are listed, so each can be tested and an
                             // unset one skipped.
                             for (auto* o : {&store->_NPC_FarmTools, &store->_NPC_StoreHouse, &store->_NPC_Planting2,
                                             &store->_NPC_Planting3})
                                 if (*o) (*o)->SetActive(true);
                             DialogManager::Instance()->Play(100003_row);
                             TaskManager* tasks = TaskManager::Instance();
                             // Progress on task 1 is reported before task 2 is created.
                             tasks->修改任务数据并检测是否完成任务("1", 1);
                             tasks->创建任务("2");
                             // Hiding the house takes away the object the touch check is made for,
                             // so the renovation is not offered again.
                             if (house) house->SetActive(false);
                         }}};
    npc::ShowOptions({renovate});
}
