/*
 * Advances a task on a touch, then opens the shop, after an introductory chain the first time and
 * at once later.
 */
#include "game/town/NPC_JiaJuShangCheng.h"

#include "game/town/TownKit.h"

void NPC_JiaJuShangCheng::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_家居商城", [this] { OnTouch(); });
}

void NPC_JiaJuShangCheng::OnTouch() {
    npc::AdvanceTask("999021");
    int& first = A2_SceneObjectManager::Instance()->首次家居商城对话;
    if (first != 0) {
        打开家居商城();
        return;
    }
    first = 1;
    // The Ref keeps the chain's end from calling a component that is gone.
    engine::Ref<NPC_JiaJuShangCheng> self(this);
    npc::PlayChainThen(1144001_row, [self] {
        if (self) self->打开家居商城();
    });
}

void NPC_JiaJuShangCheng::打开家居商城() { npc::OpenShop("WIN8家居商城"); }
