/*
 * Fills one button whose outcome is drawn: a good time with the cat, or a scratch told on a card.
 * Both outcomes advance the same task and set the counter that the condition tests, so either uses
 * up the play.
 */
#include "game/town/NPC_Cat.h"

#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/town/EventCard.h"
#include "game/town/TownKit.h"

void NPC_Cat::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Cat", [this] { OnTouch(); });
}


// The draw list has seven 1s and two 2s, so about two plays in nine end in a scratch. The gain
// text shows the good outcome only.
void NPC_Cat::OnTouch() {
    // Static, so the lambdas below can use it without capturing it.
    static constexpr npc::StoreCounter counter = &A2_SceneObjectManager::撸猫次数;
    engine::Ref<NPC_Cat> self(this);
    // No stamina condition: playing with it gives stamina back.
    npc::FillButton("button1", {npc::WithCount("陪它玩一下\n( ", counter, "/1 次)"), ":;", "体力:10;心情:2;",
                                {npc::CounterZero(counter, "阿喵并不想理你")},
                                "1;1;1;1;1;1;1;2;2;",
                                {[] {
                                     npc::AdvanceTask("999030");
                                     npc::Effect("A2:10;A4:2;");
                                     npc::Count(counter) = 1;
                                     npc::PlayChain(100034_row);
                                 },
                                 [self] {
                                     npc::AdvanceTask("999030");
                                     // Set before the card appears, so the play counts however
                                     // long the card stays open.
                                     npc::Count(counter) = 1;
                                     if (self) self->RandomPlayCat();
                                 }}});
}

void NPC_Cat::RandomPlayCat() {
    // The scratch replaces the gain: no stamina or mood is added, and the losses wait until the
    // card closes. The return of window 2 comes last, after both values have changed.
    npc::ShowCard(Ui_Manager::Instance()->撸猫_结果图片, kScratchText, [] {
        ValueManager* values = ValueManager::Instance();
        values->ChangeValue("WIN2", "A4", -1);
        values->ChangeValue("WIN2", "A3", -1);
        Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    });
}
