/*
 * Offers a game with strangers and, with HetongxueFavorability above 4, a second option for a game
 * with 何同学. The first touch plays an opening chain before the offer. A pick draws one of two
 * results, and the store keeps the streak of bad games with strangers and the counter that limits
 * games with him.
 */
#include "game/town/NPC_Lanqiu.h"

#include "game/core/AchievementManagement.h"
#include "game/core/ValueManager.h"
#include "game/town/TownKit.h"

void NPC_Lanqiu::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_篮球", [this] { OnTouch(); });
}

void NPC_Lanqiu::OnTouch() {
    // Used by both paths below, so the favour is read when the options are filled. The first
    // option must be filled before the second, because filling a button hides the ones after it.
    auto offer = [self = engine::Ref<NPC_Lanqiu>(this)] {
        if (!self) return;
        self->与路人打篮球();
        if (ValueManager::Instance()->HetongxueFavorability > 4) self->与何同学打篮球();
    };
    int& first = A2_SceneObjectManager::Instance()->打篮球首次对话;
    if (first != 0) {
        offer();
        return;
    }
    first = 1;
    npc::PlayChainThen(1146001_row, offer);
}

void NPC_Lanqiu::与路人打篮球() {
    // Seven entries are 1 and three are 2, so the bad result comes up 3 times in 10.
    npc::FillButton("button1", {"与路人打篮球", "体力:-15;", "健康:4;体质:20;名声:10;魅力:10;",
                                {npc::StaminaAtLeast(15, "体力不足")},
                                "1;1;1;1;1;1;1;2;2;2;",
                                {[] {
                                     npc::AdvanceTask("999001");
                                     npc::Effect(";A2:-15;A3:4;C1:10;C2:20;C4:10;");
                                     npc::PlayChain(1068001_row);
                                     // A good game ends the streak; the achievement needs the bad
                                     // ones in a row.
                                     A2_SceneObjectManager::Instance()->连续被暗肘次数 = 0;
                                 },
                                 [] {
                                     npc::AdvanceTask("999001");
                                     npc::Effect(";A2:-15;A3:4;A4:-3;C2:20;C4:10;");
                                     npc::PlayChain(1069001_row, true);
                                     int& streak = A2_SceneObjectManager::Instance()->连续被暗肘次数;
                                     streak += 1;
                                     // The third bad game in a row takes the streak from 2 to 3
                                     // and reports progress; further ones report again until a
                                     // good game resets it.
                                     if (streak > 2) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(33, 1);
                                 }}});
}

void NPC_Lanqiu::与何同学打篮球() {
    // One member pointer serves the label, the condition and both outcomes, so they work on the
    // same counter.
    static constexpr npc::StoreCounter shared = &A2_SceneObjectManager::与何同学打球次数_共享;
    // Eight entries are 1 and two are 2, so a loss comes up 1 time in 5.
    npc::FillButton("button2", {npc::WithCount("与何同学打篮球\n(", shared, "/1次)"), "体力:-15;",
                                "健康:4;体质:20;魅力:10;何同学好感度:1;",
                                {npc::StaminaAtLeast(15, "你感觉体力不是很充足"),
                                 npc::CounterZero(shared, "改天再一起打球吧")},
                                "1;1;1;1;1;1;1;1;2;2;",
                                {[] {
                                     npc::AdvanceTask("999001");
                                     // Both outcomes set the counter, so a loss uses up the game
                                     // too.
                                     npc::Count(shared) = 1;
                                     npc::Effect("A2:-15;A3:4;C2:20;C4:10;HetongxueF:1;");
                                     npc::PlayChain(1070001_row);
                                 },
                                 [] {
                                     // A lost game with him costs charm, not mood.
                                     npc::AdvanceTask("999001");
                                     npc::Count(shared) = 1;
                                     npc::Effect("C4:-3;");
                                     npc::PlayChain(1071001_row, true);
                                 }}});
}
