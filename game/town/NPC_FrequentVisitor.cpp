#include "game/town/NPC_FrequentVisitor.h"

#include "game/town/TownKit.h"

void NPC_FrequentVisitor::Update() {
    // A touch only pops the bubble: no handler, so the screen lists them as present, not touchable.
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_FrequentVisitor", nullptr);
}

void NPC_FrequentVisitor::OnTouch() {}
