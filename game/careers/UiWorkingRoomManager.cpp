#include "game/careers/UiWorkingRoomManager.h"

void UiWorkingRoomManager::RandomCreateTalentinfo(int /*num*/) {
    engine::NotBuiltYet("UiWorkingRoomManager.RandomCreateTalentinfo");
}

void UiWorkingRoomManager::WorkstationEveryDayeUpdate() {
    engine::NotBuiltYet("UiWorkingRoomManager.WorkstationEveryDayeUpdate");
}

void UiWorkingRoomManager::更新工作室每日看板的函数() {
    engine::NotBuiltYet("UiWorkingRoomManager.更新工作室每日看板的函数");
}

void UiWorkingRoomManager::AllStaffFirstSalaryToSecond() {
    engine::NotBuiltYet("UiWorkingRoomManager.AllStaffFirstSalaryToSecond");
}

void UiWorkingRoomManager::设计师高效插件生效更新员工工作能力和订单目标进度降低() {
    engine::NotBuiltYet("UiWorkingRoomManager.设计师高效插件生效更新员工工作能力和订单目标进度降低");
}

void UiWorkingRoomManager::工作室到期自动退租() {
    engine::NotBuiltYet("UiWorkingRoomManager.工作室到期自动退租");
}
