/*
 * Hands in errand 23 if it is running, otherwise draws what the touch brings.
 */
#include "game/town/NPC_Tramp.h"

#include "game/town/TownKit.h"

void NPC_Tramp::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Tramp", [this] { OnTouch(); });
}

void NPC_Tramp::OnTouch() {
    if (npc::HandInErrand("23", 1195001_row)) return;
    // Draws 1 and 2 play a line and end here; draw 3 falls out of the switch to the talk button,
    // whose weights name the first outcome twice and the second once.
    switch (npc::Draw("1;2;3;")) {
        case 1: npc::PlayChain(59_row); return;
        case 2: npc::PlayChain(9999959_row); return;
        default: break;
    }
    npc::FillButton("button1", {"交谈", "体力:-5;", ":;", {npc::StaminaAtLeast(5, "你太累了,休息一下吧")}, "1;1;2;",
                                {[] { npc::PlayChain(1149001_row); },
                                 [] {
                                     npc::Effect("A2:-5;C4:10;A1:-50;C1:10;");
                                     npc::PlayChain(1150001_row, true);
                                 }}});
}
