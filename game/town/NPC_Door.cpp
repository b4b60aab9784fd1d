/*
 * Update polls for a touch, and a touch plays the bubble click sound before MapsSwitchManager
 * opens the maps.
 */
#include "game/town/NPC_Door.h"

#include "game/core/AudioManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Manager.h"

void NPC_Door::Update() {
    NPC_Manager::Instance()->FirstHitTouchTest(activationDistance, gameObject(), "NPC_Door", [this] { OnTouch(); });
}

void NPC_Door::OnTouch() {
    AudioManager::Instance()->播放按钮音效("点击气泡");
    MapsSwitchManager::Instance()->OpenMaps();
}
