/*
 * Plays an opening chain on a touch, then offers to help, gated on stamina, the art value and a
 * store counter that must still be zero. A pick that passes draws one of two counted outcomes.
 */
#include "game/town/NPC_ImportantCustomers.h"

#include "game/core/ValueManager.h"
#include "game/town/TownKit.h"

void NPC_ImportantCustomers::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_大客户", [this] { OnTouch(); });
}

void NPC_ImportantCustomers::OnTouch() {
    static constexpr npc::StoreCounter helped = &A2_SceneObjectManager::大客户交互次数;
    npc::PlayChainThen(1119001_row, [] {
        // One of the five weight entries is 1, so the better-paid first outcome comes up 1 time in
        // 5.
        npc::FillButton("button1", {npc::WithCount("帮助\n（ ", helped, "/1次 ）"), "体力:-10;美术要求>:500;", ":;",
                                    {npc::StaminaAtLeast(10, "你现在累得不想说一个字"),
                                     npc::Require([] { return ValueManager::Instance()->currentB1Value >= 500; },
                                                  "你的美术水平还不够,别帮倒忙影响了广告店的生意"),
                                     npc::CounterZero(helped, "刚刚才聊过")},
                                    "1;2;2;2;2;",
                                    {npc::Counted(helped, "A2:-10;A1:200;C1:20;", 1120001_row, true),
                                     npc::Counted(helped, "A2:-10;A1:70;", 1121001_row)}});
    });
}
