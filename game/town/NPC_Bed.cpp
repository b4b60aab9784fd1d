/*
 * Offers sleep or the bedtime plan, but two checks come first and can use up the touch. A due
 * story event goes ahead of everything, then an unanswered message from Mum holds the player back.
 * Sleeping confirms the plan through PlanWindowsManager.
 */
#include "game/town/NPC_Bed.h"

#include "game/core/GlobalPromptManagger.h"
#include "game/core/PlanWindowsManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/NpcOptions.h"

void NPC_Bed::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Bed", [this] { OnTouch(); });
}

void NPC_Bed::OnTouch() {
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    if (story->Event_Xiaohua_1_Judger == 0 && ValueManager::Instance()->XiaohuaFavorability >= 10) {
        story->NpcEvents("Event_Xiaohua_1");
        // Marks the event as started, so the next touch reaches the checks below.
        story->Event_Xiaohua_1_Judger = 1;
        return;
    }
    // Any one of the three at 1 is enough to refuse sleep.
    if (story->event2BoolReply == 1 || story->event6BoolReply == 1 || story->event12BoolReply == 1) {
        GlobalPromptManagger::Instance()->CreateGlobalPrompt("还是先回复老妈的消息再睡觉吧");
        return;
    }
    const auto always = npc::RequireSilently([] { return true; });
    npc::ShowOptions({
        {"睡觉", "进入下一回合:;", "体力回满  :;心情:4;", {always}, "1;",
         {[] {
             PlanWindowsManager* plan = PlanWindowsManager::Instance();
             // Attached before ConfirmPlan is called; a confirmation raised by that call would
             // otherwise miss the 4 mood promised in the option.
             plan->ConfirmPlanEvent.AddListener([] { ValueManager::Instance()->ChangeValue("WIN10", "A4", 4); });
             plan->ConfirmPlan();
             NPC_Manager::Instance()->CloseWindow2();
         }}},
        {"晚点再睡", "进行睡前安排:;", ":;", {always}, "1;",
         {[] {
             TaskManager::Instance()->修改任务数据并检测是否完成任务("42", 1);
             // The window reference may be empty, in which case nothing is opened.
             if (auto* window = PlanWindowsManager::Instance()->WINDOWS_9_Plan.get()) window->SetActive(true);
             NPC_Manager::Instance()->NPC_Collider2D_SetFalse();
         }}},
    });
}
