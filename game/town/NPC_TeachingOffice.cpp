/*
 * Handles a touch in order of precedence: a running errand 16 is handed in first, then the
 * introduction plays once, and later touches get the standing line.
 */
#include "game/town/NPC_TeachingOffice.h"

#include "game/town/TownKit.h"

void NPC_TeachingOffice::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_教务处", [this] { OnTouch(); });
}

void NPC_TeachingOffice::OnTouch() {
    if (npc::HandInErrand("16", 1171001_row)) return;
    int& first = A2_SceneObjectManager::Instance()->教务处首次对话;
    if (first == 0) {
        first = 1;
        npc::PlayChain(1168001_row);
        return;
    }
    npc::Draw("1;");
    npc::PlayChain(1169001_row);
}
