/*
 * Runs table-tennis games whose result is drawn from a weight string. A touch fills button1 for a
 * game with a stranger and, with enough favourability, button2 for one with 何同学. Each outcome goes
 * through GameStart before it applies its own effect and talk. The stranger's game also feeds the
 * study-method count in ComputerPanelManager, while the other is limited by a shared counter in
 * A2_SceneObjectManager.
 */
#include "game/town/NPC_Pingpangqiu.h"

#include "game/careers/ComputerPanelManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/ValueManager.h"
#include "game/town/TownKit.h"

void NPC_Pingpangqiu::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_乒乓球", [this] { OnTouch(); });
}

namespace {

// Every table-tennis game takes a while and counts for task "999025".
void GameStart() {
    // The animation object is optional: without it the game still counts for the task.
    if (engine::GameObject* passing = ValueManager::Instance()->时间过度动画.get()) passing->SetActive(true);
    npc::AdvanceTask("999025");
}

}  // namespace

void NPC_Pingpangqiu::OnTouch() {
    与路人打乒乓球();
    // A favourability of exactly 4 does not yet unlock the second game.
    if (ValueManager::Instance()->HetongxueFavorability > 4) 与何同学打乒乓球();
}

void NPC_Pingpangqiu::与路人打乒乓球() {
    // Of the ten weight entries, four name the first outcome and three each the second and third.
    npc::FillButton("button1", {"与路人打乒乓球", "体力:-12;", "健康:2;体质:10;名声:10;魅力:10;",
                                {npc::StaminaAtLeast(12, "体力不足")},
                                "1;1;1;1;2;2;2;3;3;3;",
                                {[] {
                                     GameStart();
                                     npc::Effect(";A2:-12;A3:2;C1:10;C2:10;C4:10;");
                                     npc::PlayChain(1072001_row);
                                 },
                                 [] {
                                     GameStart();
                                     npc::Effect(";A2:-12;A3:2;A4:-2;C2:10;C4:10;");
                                     npc::PlayChain(1073001_row, true);
                                 },
                                 [] {
                                     GameStart();
                                     // Held by reference, so the increment below is written back
                                     // to the manager.
                                     int& methods = ComputerPanelManager::Instance()->乒乓球路人指导的考公学习法;
                                     // At 4 a method is still taught and the count becomes 5; from
                                     // then on this outcome gives the same effect as the first,
                                     // C1:10 included.
                                     if (methods > 4) {
                                         npc::Effect(";A2:-12;A3:2;C1:10;C2:10;C4:10;");
                                         npc::PlayChain(1072001_row, true);
                                         return;
                                     }
                                     methods += 1;
                                     npc::Effect(";A2:-12;A3:2;C2:10;C4:10;");
                                     npc::PlayChain(91073001_row, true);
                                     // Tested after the increment, so progress is added when the
                                     // count moves from 1 to 2 and not for later methods.
                                     if (methods == 2) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(11, 1);
                                 }}});
}

void NPC_Pingpangqiu::与何同学打乒乓球() {
    static constexpr npc::StoreCounter shared = &A2_SceneObjectManager::与何同学打球次数_共享;
    // While he stands at the school the game always goes well.
    engine::GameObject* atSchool = A2_SceneObjectManager::Instance()->_NPC_何同学_学校.get();
    // A null or inactive school figure gives the ten-entry string, in which two entries name the
    // second outcome; "1;" leaves only the first.
    const std::string weights = atSchool && atSchool->activeSelf() ? "1;" : "1;1;1;1;1;1;1;1;2;2;";
    npc::FillButton("button2", {npc::WithCount("与何同学打乒乓球\n(", shared, "/1次)"), "体力:-12;",
                                "健康:2;体质:10;魅力:10;何同学好感度:1;",
                                {npc::StaminaAtLeast(12, "你感觉体力不是很充足"),
                                 npc::CounterZero(shared, "改天再一起打球吧")},
                                weights,
                                {[] {
                                     GameStart();
                                     // Both outcomes set the counter, win or lose, because the
                                     // CounterZero condition above tests it before another game.
                                     npc::Count(shared) = 1;
                                     npc::Effect("A2:-12;A3:2;C2:10;C4:10;HetongxueF:1;");
                                     npc::PlayChain(1074001_row);
                                 },
                                 [] {
                                     GameStart();
                                     npc::Count(shared) = 1;
                                     npc::Effect("A4:-3;");
                                     npc::PlayChain(1075001_row, true);
                                 }}});
}
