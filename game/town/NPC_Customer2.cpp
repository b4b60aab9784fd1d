/*
 * Leaves the whole touch to npc::TakerTouch, given errand 22 and the customer's dialogue rows.
 */
#include "game/town/NPC_Customer2.h"

#include "game/town/TownKit.h"

void NPC_Customer2::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Customer2", [this] { OnTouch(); });
}

void NPC_Customer2::OnTouch() {
    npc::TakerTouch({"22", 1191001_row, nullptr, DialogRow::FromData(0), {1192001_row, 1193001_row, 1194001_row}});
}
