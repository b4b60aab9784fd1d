/*
 * Answers a touch with an errand hand-in, a passing line or a sale, in that order. Draws 1 and 2
 * end the touch with a line; draw 3 plays a greeting whose callback fills the buy button, so the
 * button depends on that chain.
 */
#include "game/town/NPC_StallsAunt.h"

#include "game/town/TownKit.h"

void NPC_StallsAunt::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_地摊阿姨", [this] { OnTouch(); });
}

void NPC_StallsAunt::OnTouch() {
    if (npc::HandInErrand("24", 1196001_row)) return;
    switch (npc::Draw("1;2;3;")) {
        case 1: npc::PlayChain(1197001_row); return;
        case 2: npc::PlayChain(1198001_row); return;
        default: break;
    }
    static constexpr npc::StoreCounter sold = &A2_SceneObjectManager::地摊阿姨每日交互次数;
    npc::PlayChainThen(1199001_row, [] {
        npc::FillButton("button1", {"买点", "现金:-15;", "魅力:10;",
                                    {npc::CashAtLeast(15, "现金不够咯"), npc::CounterZero(sold, "卖完了")},
                                    "1;",
                                    {[] {
                                        npc::Count(sold) = 1;
                                        // Drawn once and kept, so the line played and the number
                                        // of greens given agree: q = 1 has its own row, larger
                                        // amounts share the other.
                                        const int q = engine::Random::Range(1, 4);
                                        npc::PlayChain(q == 1 ? 1201001_row : 1200001_row);
                                        npc::GiveItem("青菜（食材）", q);
                                        npc::Effect("A1:-15;C4:10;");
                                    }}});
    });
}
