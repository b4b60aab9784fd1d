/*
 * Update polls for a touch and hands it to the shared TakerTouch routine with this character's
 * errand, rows and first-meeting flag.
 */
#include "game/town/NPC_GuanLiYuan.h"

#include "game/town/TownKit.h"

void NPC_GuanLiYuan::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_管理员", [this] { OnTouch(); });
}

void NPC_GuanLiYuan::OnTouch() {
    npc::TakerTouch({"21", 1178001_row, &A2_SceneObjectManager::前台员工首次对话, 1187001_row,
                     {1188001_row, 1189001_row, 1190001_row}});
}
