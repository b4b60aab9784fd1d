/*
 * Passes each touch to npc::TakerTouch with the errand, its hand-in row, the first-talk flag and
 * the chat rows.
 */
#include "game/town/NPC_UncleLi.h"

#include "game/town/TownKit.h"

void NPC_UncleLi::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_李叔", [this] { OnTouch(); });
}

void NPC_UncleLi::OnTouch() {
    npc::TakerTouch({"19", 1176001_row, &A2_SceneObjectManager::李叔首次对话, 1179001_row,
                     {1180001_row, 1181001_row, 1182001_row}});
}
