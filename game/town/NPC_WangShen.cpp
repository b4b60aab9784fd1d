/*
 * Describes her errand, first-talk flag and rows to npc::TakerTouch, adding 999018 as a last
 * field.
 */
#include "game/town/NPC_WangShen.h"

#include "game/town/TownKit.h"

void NPC_WangShen::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_王婶", [this] { OnTouch(); });
}

void NPC_WangShen::OnTouch() {
    npc::TakerTouch({"15", 1170001_row, &A2_SceneObjectManager::王婶首次对话, 1164001_row,
                     {1165001_row, 1166001_row, 1167001_row}, "999018"});
}
