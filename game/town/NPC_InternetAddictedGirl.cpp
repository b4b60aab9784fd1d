/*
 * Draws a number on a touch: 1 and 2 just play a chain, while 3 fills the first option with a talk
 * that needs 5 stamina.
 */
#include "game/town/NPC_InternetAddictedGirl.h"

#include "game/town/TownKit.h"

void NPC_InternetAddictedGirl::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_InternetAddictedGirl", [this] { OnTouch(); });
}

void NPC_InternetAddictedGirl::OnTouch() {
    switch (npc::Draw("1;2;3;")) {
        case 1: npc::PlayChain(1151001_row); return;
        case 2: npc::PlayChain(1152001_row); return;
        default: break;
    }
    // The quiet ending costs nothing although the option shows the stamina.
    npc::FillButton("button1", {"交谈", "体力:-5;", ":;", {npc::StaminaAtLeast(5, "你太累了,休息一下吧")}, "1;1;2;",
                                {[] { npc::PlayChain(1153001_row); },
                                 [] {
                                     // The weights "1;1;2;" lead here 1 time in 3, and this branch
                                     // applies its effect before its chain.
                                     npc::Effect("A2:-5;C4:5;");
                                     npc::PlayChain(1154001_row, true);
                                 }}});
}
