/*
 * Plays a greeting on a touch, then offers a chat limited by stamina and a counter. Two draws in
 * three are a plain talk; the third also gives 50 and hides the boy.
 */
#include "game/town/NPC_LittleBoy.h"

#include "game/town/TownKit.h"

void NPC_LittleBoy::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_隔壁小孩", [this] { OnTouch(); });
}

void NPC_LittleBoy::OnTouch() {
    static constexpr npc::StoreCounter talked = &A2_SceneObjectManager::隔壁小孩交互次数;
    npc::PlayChainThen(1116001_row, [] {
        npc::FillButton("button1", {npc::WithCount("尝试交流\n（ ", talked, "/1次 ）"), "体力:-5;", ":;",
                                    {npc::StaminaAtLeast(5, "你现在累得不想说一个字"),
                                     npc::CounterZero(talked, "刚刚才聊过")},
                                    "1;1;2;",
                                    {npc::Counted(talked, "A2:-5;C4:10;", 1117001_row),
                                     [outcome = npc::Counted(talked, "A2:-5;A1:50;C4:10;", 1118001_row, true)] {
                                         // The counted outcome runs first; the boy is then hidden
                                         // through the store's reference, and the step is skipped
                                         // if that is empty.
                                         outcome();
                                         if (engine::GameObject* boy = A2_SceneObjectManager::Instance()->_NPC_隔壁小孩.get())
                                             boy->SetActive(false);
                                     }}});
    });
}
