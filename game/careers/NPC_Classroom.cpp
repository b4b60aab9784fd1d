/*
 * Turns a press on the classroom into the written exam, after checking in turn the round, the
 * registration and whether the exam has been taken.
 */
#include "game/careers/NPC_Classroom.h"

#include "game/careers/ComputerPanelManager.h"
#include "game/core/PlayerStopMove.h"
#include "game/core/TaskManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/town/NPC_Manager.h"

void NPC_Classroom::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_教室", [this] { 点击教室(); });
}

void NPC_Classroom::点击教室() {
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    DialogManager* dialog = DialogManager::Instance();
    if (pc->考公报名持续时间和笔试回合数 != 1) {
        PlayerStopMove::Instance()->_PlayerStopMove();
        static constexpr DialogRow kRows[3] = {1046001_row, 1047001_row, 1048001_row};
        // Range leaves out its upper bound: draws of 1 to 3 become indexes 0 to 2.
        dialog->Play(kRows[engine::Random::Range(1, 4) - 1]);
        return;
    }
    // Counted before the registration check, so a player who comes unregistered on the right round
    // still advances the task.
    TaskManager::Instance()->修改任务数据并检测是否完成任务("12", 1);
    if (pc->判断是否已报名的变量 != 1) {
        dialog->Play(91049001_row);
        return;
    }
    if (pc->判断是否已考试的变量 != 0) {
        dialog->Play(1049001_row);
        return;
    }
    pc->出成绩时间 = 3;
    pc->考完试时已掌握题量 = pc->已掌握题量;
    DialogueSystemManagerNew::StartTree(DialogueSystemManagerNew::Instance()->全局对话Controller.get(), "考公笔试事件");
}
