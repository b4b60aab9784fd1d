#include "game/town/NPC_Xiaohong.h"

#include "game/town/TownKit.h"

void NPC_Xiaohong::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Xiaohong", [this] { OnTouch(); });
}

void NPC_Xiaohong::OnTouch() {}
