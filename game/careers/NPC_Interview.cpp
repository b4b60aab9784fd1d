/*
 * Leads the player from the interview desk to the interview. A press is answered by a dialogue row
 * alone if the interview is already done or the written score is too low; otherwise the row's
 * callback offers a button that starts the 面试 dialogue tree.
 */
#include "game/careers/NPC_Interview.h"

#include "game/careers/ComputerPanelManager.h"
#include "game/core/TaskManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/town/NpcOptions.h"

void NPC_Interview::Awake() { _instance = this; }

// The desk reads the pointer itself: an interface element over it does not block the press.
void NPC_Interview::Update() {
    NPC_Manager::Instance()->PointTouchTest(activationDistance, gameObject(), {"NPC_Interview"},
                                            [this] { 面试引导NPC函数(); });
}

void NPC_Interview::面试引导NPC函数() {
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    DialogManager* dialog = DialogManager::Instance();
    if (pc->判断是否已面试 != 0) {
        dialog->Play(1052001_row);
        return;
    }
    // Task progress comes before the score check, so a player who failed the written exam still
    // gets it.
    TaskManager::Instance()->修改任务数据并检测是否完成任务("35", 1);
    // The pass mark is 75: a score of 74 is turned away here.
    if (pc->笔试成绩 <= 74) {
        dialog->Play(1050001_row);
        return;
    }
    // The button is set up in the row's callback, not beside this call, so the invitation comes
    // before the choice.
    dialog->Play(1051001_row, [] {
        NPC_Manager* npcs = NPC_Manager::Instance();
        npcs->NPC_Collider2D_SetFalse();
        npcs->WINDOWS_2_Active_ButtonHide();
        npc::FillButton("button1", {.title = "我要面试",
                                    .outcomes = {[] {
                                        DialogueSystemManagerNew::StartTree(
                                            DialogueSystemManagerNew::Instance()->全局对话Controller.get(), "面试");
                                    }}});
    });
}
