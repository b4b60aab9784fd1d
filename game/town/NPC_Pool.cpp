/*
 * Offers clothes washing at the pool, with a talk in front of it on the first touch. Both paths
 * end in 水池正常交互, which fills button1; two counters in A2_SceneObjectManager remember the first
 * visit and the wash.
 */
#include "game/town/NPC_Pool.h"

#include "game/core/AudioManager.h"
#include "game/town/TownKit.h"

void NPC_Pool::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Pool", [this] { OnTouch(); });
}

void NPC_Pool::OnTouch() {
    int& first = A2_SceneObjectManager::Instance()->PoolTakingTimes;
    if (first != 0) {
        水池正常交互();
        return;
    }
    // Writes through the reference into the store before the talk, so the next touch goes straight
    // to the button.
    first = 1;
    engine::Ref<NPC_Pool> self(this);
    npc::PlayChainThen(10001_row, [self] {
        if (self) self->水池正常交互();
    });
}

void NPC_Pool::水池正常交互() {
    npc::FillButton("button1",
                    {npc::WithCount("清洗\n（", &A2_SceneObjectManager::PoolCleanTimes, "/1次）"), "体力:-5;", "心情:3;",
                     {npc::StaminaAtLeast(5, "没力气了"),
                      npc::Require([] { return A2_SceneObjectManager::Instance()->PoolCleanTimes != 1; },
                                   "衣服很干净呢")},
                     "1;",
                     {[] {
                         AudioManager::Instance()->播放按钮音效("水池");
                         npc::AdvanceTask("999016");
                         // The condition above refuses exactly 1, so this value is what blocks a
                         // second wash.
                         A2_SceneObjectManager::Instance()->PoolCleanTimes = 1;
                         npc::Effect("A2:-5;A4:3;");
                     }}});
}
