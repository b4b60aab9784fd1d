#include "game/town/NPC_Xiaohong.h"

#include "game/town/TownKit.h"

void NPC_Xiaohong::Update() {
    // A touch only pops the bubble: no handler, so the screen lists them as present, not touchable.
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Xiaohong", nullptr);
}

void NPC_Xiaohong::OnTouch() {}
