/*
 * The first touch plays an introduction and then joins the path of later touches, which ends in
 * the shop. During the random event a price increase and an extra talk come before the shop opens.
 */
#include "game/town/NPC_FoodCollector.h"

#include "game/farm_trade/CommodityManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/TownKit.h"

void NPC_FoodCollector::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_FoodCollector", [this] { OnTouch(); });
}

void NPC_FoodCollector::OnTouch() {
    int& first = A2_SceneObjectManager::Instance()->蔬果收购商首次对话;
    if (first != 0) {
        收购();
        return;
    }
    engine::Ref<NPC_FoodCollector> self(this);
    npc::PlayChainThen(1141001_row, [self] {
        // Counted when the introduction ends, so one that never finishes is played again.
        A2_SceneObjectManager::Instance()->蔬果收购商首次对话 += 1;
        if (self) self->收购();
    });
}

void NPC_FoodCollector::收购() {
    if (EventAndStoryManager::Instance()->RandomEvent14Time != 1) {
        ShowFoodCollectorShopUI();
        return;
    }
    // Called before the talk, so the increase is already made when the shop opens.
    CommodityManager::Instance()->C1C2UpPrice_RandomEvent();
    engine::Ref<NPC_FoodCollector> self(this);
    npc::PlayChainThen(1021001_row, [self] {
        if (self) self->ShowFoodCollectorShopUI();
    });
}

void NPC_FoodCollector::ShowFoodCollectorShopUI() {
    npc::AdvanceTask("999019");
    npc::OpenShop("WIN8蔬果收购商");
}
