/*
 * A touch builds a one-option panel from the medicine counters in A2_SceneObjectManager, and
 * choosing the option turns one pill of stock into 3 health. The option is refused while the stock
 * is empty or MedicineTimes is above 0.
 */
#include "game/town/NPC_Drawer.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/town/NpcOptions.h"

void NPC_Drawer::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Drawer", [this] { OnTouch(); });
}

void NPC_Drawer::OnTouch() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // The label keeps the counts from the moment of the touch, while the conditions read the store
    // again when they run.
    npc::ShowOptions({
        {"常备药品\n（" + std::to_string(store->MedicineTimes) + "/1次）",
         "其他消耗:常备药品1粒;拥有常备药品" + std::to_string(store->MedicineQuantity) + "粒:;", "健康:3;",
         {npc::Require([store] { return store->MedicineQuantity > 0; }, "没有药了"),
          npc::Require([store] { return store->MedicineTimes == 0; }, "是药三分毒，不能吃太多")},
         "1;",
         {[store] {
             TaskManager::Instance()->修改任务数据并检测是否完成任务("41", 1);
             AudioManager::Instance()->播放按钮音效("嗑药");
             // With 5 pills and 0 taken this leaves 4 and 1, which closes the option.
             store->MedicineTimes += 1;
             store->MedicineQuantity -= 1;
             ValueManager::Instance()->属性变更整合封装函数("WIN2", "A3:3;");
         }}},
    });
}
