/*
 * A touch fills one dialogue button that trades 150 cash for five pills, added to the
 * MedicineQuantity stock that NPC_Drawer hands out.
 */
#include "game/town/NPC_Doctor2.h"

#include "game/town/TownKit.h"

void NPC_Doctor2::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Doctor2", [this] { OnTouch(); });
}

void NPC_Doctor2::OnTouch() {
    npc::FillButton("button1", {"买常用药", "现金:-150;", "常备药品:5;",
                                {npc::CashAtLeast(kPackPrice, "现金不够了")}, "1;",
                                {[] {
                                    // The amount is literal text here and in the button's cost, so
                                    // changing kPackPrice means changing both strings.
                                    npc::Effect("A1:-150;");
                                    npc::Count(&A2_SceneObjectManager::MedicineQuantity) += kPillsPerPack;
                                    npc::PlayChain(100018_row);
                                }}});
}
