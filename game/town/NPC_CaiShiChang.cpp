/*
 * Opens the vegetable stall on a touch, playing an introduction before the first opening.
 */
#include "game/town/NPC_CaiShiChang.h"

#include "game/town/TownKit.h"

void NPC_CaiShiChang::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_菜市", [this] { OnTouch(); });
}

void NPC_CaiShiChang::OnTouch() {
    int& first = A2_SceneObjectManager::Instance()->菜市首次对话;
    if (first != 0) {
        打开菜市();
        return;
    }
    // Set before the chain plays, so a later touch opens the stall directly even if the chain did
    // not finish.
    first = 1;
    engine::Ref<NPC_CaiShiChang> self(this);
    npc::PlayChainThen(1160001_row, [self] {
        if (self) self->打开菜市();
    });
}

void NPC_CaiShiChang::打开菜市() { npc::OpenShop("WIN8菜市"); }
