/*
 * Sells a cola through a single option that is rebuilt on each touch, so its label shows the
 * current count. The outcome raises Colatimes in the store, and the condition reads the same field
 * to refuse a second drink.
 */
#include "game/town/NPC_Refrigerator.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/ValueManager.h"
#include "game/town/TownKit.h"

void NPC_Refrigerator::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Refrigerator",
                                              [this] { OnTouch(); });
}

void NPC_Refrigerator::OnTouch() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    npc::ShowOptions({
        {"喝可乐\n(" + std::to_string(store->Colatimes) + "/1次 )", "现金:-5;", "体力:8;心情:2;",
         {npc::Require([store] { return store->Colatimes != 1; }, "饮料还是适度喝就好"),
          npc::CashAtLeast(5, "穷得可乐都买不起了")},
         "1;",
         {[store] {
             AudioManager::Instance()->播放按钮音效("喝可乐");
             // Moves the count from 0 to 1, the value the condition rejects; the label then reads
             // 1/1 at the next touch.
             store->Colatimes += 1;
             ValueManager::Instance()->属性变更整合封装函数("WIN2", "A1:-5;A2:8;A4:2;");
             npc::PlayChain(engine::Random::Range(0, 2) == 0 ? 20071_row : 20073_row);
         }}},
    });
}
