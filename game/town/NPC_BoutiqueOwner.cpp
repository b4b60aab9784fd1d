/*
 * Advances a task on each touch, then opens the gift shop, at once or after a first talk.
 */
#include "game/town/NPC_BoutiqueOwner.h"

#include "game/town/TownKit.h"

void NPC_BoutiqueOwner::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_BoutiqueOwner", [this] { OnTouch(); });
}

void NPC_BoutiqueOwner::OnTouch() {
    npc::AdvanceTask("999022");
    // A reference into the store, so the assignment below is what remembers the talk.
    int& first = A2_SceneObjectManager::Instance()->礼品店首次对话;
    if (first != 0) {
        打开礼品店();
        return;
    }
    first = 1;
    engine::Ref<NPC_BoutiqueOwner> self(this);
    npc::PlayChainThen(1142001_row, [self] {
        if (self) self->打开礼品店();
    });
}

void NPC_BoutiqueOwner::打开礼品店() { npc::OpenShop("WIN8礼品店"); }
