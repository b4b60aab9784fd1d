/*
 * Each touch plays an opening talk and then fills one button for a match with three possible
 * outcomes. The shared counter shows in the label and blocks the option once it is no longer zero.
 */
#include "game/town/NPC_GameBoss.h"

#include "game/town/TownKit.h"

void NPC_GameBoss::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_GameBoss", [this] { OnTouch(); });
}

void NPC_GameBoss::OnTouch() {
    static constexpr npc::StoreCounter counter = &A2_SceneObjectManager::游戏大佬交互次数;
    npc::PlayChainThen(1136001_row, [] {
        // The first two outcomes take the 10 cash stake; the third adds 50 instead. All three cost
        // 5 stamina.
        npc::FillButton("button1", {npc::WithCount("来一局！\n（ ", counter, "/1次 ）"), "体力:-5;现金:-10;", "魅力:10;",
                                    {npc::StaminaAtLeast(5, "你现在累得不想说一个字"),
                                     npc::CashAtLeast(10, "穷得上不起网了"), npc::CounterZero(counter, "刚刚才聊过")},
                                    "1;1;1;1;2;2;2;3;3;",
                                    {npc::Counted(counter, "A2:-5;A1:-10;A4:3;C4:10;", 1137001_row),
                                     npc::Counted(counter, "A2:-5;A1:-10;A4:-3;C4:10;", 1138001_row),
                                     npc::Counted(counter, "A2:-5;A1:50;A4:3;C4:10;", 1139001_row, true)}});
    });
}
