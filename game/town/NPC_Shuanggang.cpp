/*
 * Offers a rest at the bars through one button on the touch bubble. Update hands OnTouch to the
 * NPC manager as the touch handler; OnTouch fills the button, and the outcome chosen later marks
 * the counter, advances task 999005, applies its effect and plays a line.
 */
#include "game/town/NPC_Shuanggang.h"

#include "game/town/TownKit.h"

void NPC_Shuanggang::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_双杠", [this] { OnTouch(); });
}

void NPC_Shuanggang::OnTouch() {
    // Static, so the callbacks can use it without a capture after OnTouch has returned.
    static constexpr npc::StoreCounter rested = &A2_SceneObjectManager::单双杠交互次数;
    npc::FillButton("button1", {npc::WithCount("坐上去休息会\n(", rested, "/1次)"), "", "心情:4;体力:10;",
                                {npc::CounterZero(rested, "改天吧,坐太久屁股都硌疼了")},
                                "1;1;1;1;2;",
                                {[] {
                                     npc::Count(rested) = 1;
                                     npc::AdvanceTask("999005");
                                     npc::Effect("A2:10;A4:4;");
                                     npc::PlayChain(1066001_row);
                                 },
                                 [] {
                                     npc::Count(rested) = 1;
                                     npc::AdvanceTask("999005");
                                     npc::Effect("A4:-3;");
                                     npc::PlayChain(1067001_row, true);
                                 }}});
}
