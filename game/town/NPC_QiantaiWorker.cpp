/*
 * Hands each touch to npc::TakerTouch with errand "20", the first-meeting flag and the dialogue
 * rows it needs.
 */
#include "game/town/NPC_QiantaiWorker.h"

#include "game/town/TownKit.h"

void NPC_QiantaiWorker::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_前台员工", [this] { OnTouch(); });
}

void NPC_QiantaiWorker::OnTouch() {
    npc::TakerTouch({"20", 1177001_row, &A2_SceneObjectManager::前台员工首次对话, 1183001_row,
                     {1184001_row, 1185001_row, 1186001_row}});
}
