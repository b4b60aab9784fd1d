/*
 * Offers a rest on the chair through one button with a single outcome, filled by OnTouch when the
 * bubble is touched.
 */
#include "game/town/NPC_Xiuxianyi.h"

#include "game/town/TownKit.h"

void NPC_Xiuxianyi::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_休闲椅", [this] { OnTouch(); });
}

void NPC_Xiuxianyi::OnTouch() {
    static constexpr npc::StoreCounter rested = &A2_SceneObjectManager::休闲椅交互次数;
    npc::FillButton("button1", {npc::WithCount("休息\n(", rested, "/1次)"), "", "心情:4;体力:10;",
                                {npc::CounterZero(rested, "已经休息够了")},
                                "1;",
                                {[] {
                                    // Marks the rest as taken; the button's title and its
                                    // condition read this same counter, so a second rest is
                                    // refused.
                                    npc::Count(rested) = 1;
                                    npc::Effect("A2:10;A4:4;");
                                    npc::PlayChain(1218001_row);
                                }}});
}
