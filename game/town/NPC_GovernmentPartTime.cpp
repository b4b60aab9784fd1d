/*
 * A touch branches on employment: an employee gets one button for helping colleagues, anyone else
 * gets two paid jobs, after an introduction the first time. Filling a button fixes its pay, and
 * the handler later applies that amount through ValueManager and advances the related tasks. The
 * two paid jobs share DeskJobTasks for their common task steps.
 */
#include "game/town/NPC_GovernmentPartTime.h"

#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/town/JobPay.h"
#include "game/town/TownKit.h"

namespace {

const char* const kTooTired = "身体太累了";

// Both desk jobs count towards task "9" and bring up the online exercise until one was done.
void DeskJobTasks() {
    TaskManager* tasks = TaskManager::Instance();
    tasks->修改任务数据并检测是否完成任务("9", 1);
    // Task 10 is requested after every desk job for as long as the flag stays 0.
    if (A2_SceneObjectManager::Instance()->是否首次在线做题 == 0) tasks->创建任务("10");
}

}  // namespace

void NPC_GovernmentPartTime::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_GovernmentPartTime",
                                              [this] { OnTouch(); });
}

void NPC_GovernmentPartTime::OnTouch() {
    // Employment is tested first, so an employee never gets the introduction or the paid jobs.
    if (ComputerPanelManager::Instance()->判断你是否已入职的变量 != 0) {
        帮助同事();
        return;
    }
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (store->政务中心兼职交互次数 != 0) {
        整理文件兼职();
        导办员兼职();
        return;
    }
    engine::Ref<NPC_GovernmentPartTime> self(this);
    npc::PlayChainThen(kIntroRow, [self] {
        // The flag is raised before the self check, so the introduction counts as played even if
        // this object is gone when the talk ends.
        A2_SceneObjectManager::Instance()->政务中心兼职交互次数 = 1;
        if (!self) return;
        self->整理文件兼职();
        self->导办员兼职();
    });
}

void NPC_GovernmentPartTime::整理文件兼职() {
    整理文件收益 = 90;
    // The handler captures this copy, so it pays the amount shown on the button even if the field
    // is changed later.
    const int pay = 整理文件收益;
    npc::FillButton("button1",
                    {"兼职-整理文件", "体力:-30;健康:-2;心情:-3;", "现金:" + std::to_string(pay) + ";行政++ :;",
                     {npc::StaminaAtLeast(30, kTooTired)},
                     "1;",
                     {[pay] {
                         job::JobPayStep(pay);
                         // Only file sorting advances this task; the guide job has no such step.
                         TaskManager::Instance()->修改任务数据并检测是否完成任务("999010", 1);
                         ValueManager::Instance()->属性变更整合封装函数(
                             "WIN2", "A1:" + std::to_string(pay) + ";A2:-30;A3:-2;A4:-3;B2:30;");
                         DeskJobTasks();
                     }}});
}

void NPC_GovernmentPartTime::导办员兼职() {
    // The wage follows the C4 value at the moment of filling. The job itself adds 15 to C4, and
    // that can affect the wage only when the button is filled again.
    导办员收益 = job::PieceRateWage(ValueManager::Instance()->currentC4Value, 60);
    const int pay = 导办员收益;
    npc::FillButton("button2",
                    {"兼职-导办员", "体力:-30;健康:-2;心情:-3;",
                     "现金+" + std::to_string(pay) + "(能者多得) :;行政++ :;魅力:15;",
                     {npc::StaminaAtLeast(30, kTooTired)},
                     "1;",
                     {[pay] {
                         job::JobPayStep(pay);
                         ValueManager::Instance()->属性变更整合封装函数(
                             "WIN2", "A1:" + std::to_string(pay) + ";A2:-30;A3:-2;A4:-3;B2:30;C4:15;");
                         DeskJobTasks();
                     }}});
}

// Takes the same button1 slot as file sorting, which works because OnTouch fills one set or the
// other. This work brings no cash.
void NPC_GovernmentPartTime::帮助同事() {
    npc::FillButton("button1",
                    {"帮助同事", "体力:-15;健康:-2;", "行政+++ :;魅力:25;",
                     {npc::StaminaAtLeast(15, kTooTired)},
                     "1;",
                     {[] {
                         ValueManager::Instance()->属性变更整合封装函数("WIN2", "A2:-15;A3:-2;B2:40;C4:25;");
                         // Advances task 9 directly instead of calling DeskJobTasks, so helping
                         // colleagues does not create task 10.
                         TaskManager::Instance()->修改任务数据并检测是否完成任务("9", 1);
                     }}});
}
