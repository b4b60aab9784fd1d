/*
 * Each touch plays an opening talk and then fills one button with three possible outcomes. The
 * label and the zero-counter condition read the same counter, so the option closes once it has
 * been counted.
 */
#include "game/town/NPC_GoodStudent.h"

#include "game/town/TownKit.h"

void NPC_GoodStudent::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_GoodStudent", [this] { OnTouch(); });
}

void NPC_GoodStudent::OnTouch() {
    static constexpr npc::StoreCounter counter = &A2_SceneObjectManager::三好学生交互次数;
    npc::PlayChainThen(1132001_row, [] {
        // All three outcomes take 5 stamina and give C4:10; the first adds C1:10 and the second
        // also takes 50 from A1.
        npc::FillButton("button1", {npc::WithCount("Diss他\n（ ", counter, "/1次 ）"), "体力:-5;", "魅力:10;",
                                    {npc::StaminaAtLeast(5, "你现在累得不想说一个字"), npc::CounterZero(counter, "刚刚才聊过")},
                                    "1;1;1;2;2;3;3;3;3;",
                                    {npc::Counted(counter, "A2:-5;C1:10;C4:10;", 1134001_row, true),
                                     npc::Counted(counter, "A1:-50;A2:-5;C4:10;", 1135001_row, true),
                                     npc::Counted(counter, "A2:-5;C4:10;", 1133001_row)}});
    });
}
