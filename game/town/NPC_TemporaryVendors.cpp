/*
 * Introduces the vendor once, then opens his shop after a greeting. Every touch that reaches
 * OnTouch advances task 999020, the introduction included.
 */
#include "game/town/NPC_TemporaryVendors.h"

#include "game/town/TownKit.h"

void NPC_TemporaryVendors::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_TemporaryVendors", [this] { OnTouch(); });
}

void NPC_TemporaryVendors::OnTouch() {
    npc::AdvanceTask("999020");
    int& first = A2_SceneObjectManager::Instance()->临时商人首次对话;
    if (first == 0) {
        first = 1;
        npc::PlayChain(1143001_row);
        return;
    }
    engine::Ref<NPC_TemporaryVendors> self(this);
    // The shop opens from the chain's callback, by which time the component may be gone.
    npc::PlayChainThen(100036_row, [self] {
        if (self) self->打开临时商人();
    });
}

void NPC_TemporaryVendors::打开临时商人() { npc::OpenShop("WIN8临时商人"); }
