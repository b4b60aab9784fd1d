/*
 * Plays an introduction on the first touch and, from the next one on, a greeting followed by three
 * options: two paid jobs and a paid session online. The jobs need 30 stamina, the session needs 50
 * cash and an unused counter. Outcomes apply their changes through ValueManager.
 */
#include "game/town/NPC_InternetCafeManager.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/JobPay.h"
#include "game/town/TownKit.h"

void NPC_InternetCafeManager::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_InternetCafeManager",
                                              [this] { OnTouch(); });
}

void NPC_InternetCafeManager::OnTouch() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (store->网管首次对话 == 0) {
        // The first visit is only the introduction; the options come from the next touch on.
        npc::PlayChain(kIntroRow);
        // This flag sends later touches past the introduction to the greeting and the options.
        store->网管首次对话 = 1;
        EventAndStoryManager::Instance()->event_FirstTimesArriveNetBar = true;
        return;
    }
    // The callback holds a Ref, so nothing is filled if this component is gone when the chain
    // ends.
    engine::Ref<NPC_InternetCafeManager> self(this);
    npc::PlayChainThen(kGreetingRow, [self] {
        if (self) self->生成按钮();
    });
}

void NPC_InternetCafeManager::生成按钮() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    ValueManager* values = ValueManager::Instance();
    // Worked out once per fill and captured by value, so the label, the pay step and the effect
    // string agree even if C3 changes before the pick.
    const int wage = job::PieceRateWage(values->currentC3Value, 65);
    兼职陪玩收入 = wage;
    const auto enoughStamina = npc::StaminaAtLeast(30, "太累了,下次吧");
    npc::ShowOptions({
        {"兼职网管", "体力:-30;健康:-3;心情:-4;", "现金:130;", {enoughStamina}, "1;",
         {[] {
             // The 130 also stands in the shown gain and in the effect string below; change all
             // three together.
             job::JobPayStep(130);
             ValueManager::Instance()->属性变更整合封装函数("WIN2", "A2:-30;A3:-3;A4:-4;A1:130;");
         }}},
        {"兼职陪玩", "体力:-30;健康:-3;", "现金+" + std::to_string(wage) + "(能者多拿) :;脑力:20;", {enoughStamina}, "1;",
         {[wage] {
             job::JobPayStep(wage);
             ValueManager::Instance()->属性变更整合封装函数("WIN2",
                                                             "A2:-30;A3:-3;A1:" + std::to_string(wage) + ";C3:20;");
         }}},
        {"上网\n（ " + std::to_string(store->网管每日交互次数) + " / 1次 ）", "现金:-50;健康:-2;", "体力:10;心情:15;脑力:20;",
         {npc::CashAtLeast(50, "没钱咯"),
          npc::Require([] { return A2_SceneObjectManager::Instance()->网管每日交互次数 == 0; },
                       "今天玩得够多了,下次再玩吧")},
         "1;",
         {[] {
             ValueManager* v = ValueManager::Instance();
             if (engine::GameObject* passing = v->时间过度动画.get()) passing->SetActive(true);
             TaskManager::Instance()->修改任务数据并检测是否完成任务("999004", 1);
             // Closes this option through the == 0 check above until the counter is set back.
             A2_SceneObjectManager::Instance()->网管每日交互次数 = 1;
             v->属性变更整合封装函数("WIN2", "A1:-50;A3:-2;A2:10;A4:15;C3:20;");
         }}},
    });
}
