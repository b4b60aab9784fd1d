/*
 * Each touch plays an opening talk and then fills one button for helping her, with one of three
 * outcomes. The helped counter appears in the label and must be zero for the option to be
 * accepted.
 */
#include "game/town/NPC_GovernmentLady.h"

#include "game/town/TownKit.h"

void NPC_GovernmentLady::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_老奶奶", [this] { OnTouch(); });
}

void NPC_GovernmentLady::OnTouch() {
    static constexpr npc::StoreCounter helped = &A2_SceneObjectManager::老奶奶交互次数;
    npc::PlayChainThen(1122001_row, [] {
        // The gain text is left blank although each outcome gives C4:10; the first adds C1:10 and
        // the second names the flower basket.
        npc::FillButton("button1", {npc::WithCount("帮助她\n（ ", helped, "/1次 ）"), "体力:-5;", ":;",
                                    {npc::StaminaAtLeast(5, "你现在累得不想说一个字"),
                                     npc::CounterZero(helped, "刚刚才聊过")},
                                    "1;1;1;1;2;2;2;3;3;3;3;",
                                    {npc::Counted(helped, "A2:-5;C1:10;C4:10;", 1124001_row),
                                     npc::Counted(helped, "A2:-5;C4:10;", 1123001_row, true, "手工花篮"),
                                     npc::Counted(helped, "A2:-5;C4:10;", 1125001_row)}});
    });
}
