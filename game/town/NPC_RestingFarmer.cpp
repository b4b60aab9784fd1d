/*
 * Offers a chat with the farmer on button1, with three drawn outcomes that share one counter and
 * the same stamina cost.
 */
#include "game/town/NPC_RestingFarmer.h"

#include "game/town/TownKit.h"

void NPC_RestingFarmer::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_RestingFarmer",
                                              [this] { OnTouch(); });
}

void NPC_RestingFarmer::OnTouch() {
    static constexpr npc::StoreCounter counter = &A2_SceneObjectManager::旧宅农民聊天次数;
    // Four of the nine weight entries name the first outcome, three the second and two the third.
    // Each takes 5 stamina and gives C4:10, but only the first adds B5:20.
    npc::FillButton("button1", {npc::WithCount("闲聊\n（ ", counter, "/1次 ）"), "体力:-5;", "魅力:10;",
                                {npc::StaminaAtLeast(5, "你现在累得不想说一个字"), npc::CounterZero(counter, "刚才聊过呢")},
                                "1;1;1;1;2;2;2;3;3",
                                {npc::Counted(counter, "A2:-5;B5:20;C4:10;", 1110001_row),
                                 npc::Counted(counter, "A2:-5;C4:10;", 1111001_row, true, "有机复合肥"),
                                 npc::Counted(counter, "A2:-5;C4:10;", 1112001_row)}});
}
