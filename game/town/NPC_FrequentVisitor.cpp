#include "game/town/NPC_FrequentVisitor.h"

#include "game/town/TownKit.h"

void NPC_FrequentVisitor::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_FrequentVisitor", [this] { OnTouch(); });
}

void NPC_FrequentVisitor::OnTouch() {}
