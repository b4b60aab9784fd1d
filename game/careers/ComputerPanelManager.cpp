#include "game/careers/ComputerPanelManager.h"

void ComputerPanelManager::RandomCreateOrder() {
    engine::NotBuiltYet("ComputerPanelManager.RandomCreateOrder");
}

void ComputerPanelManager::UpdateOrderTime() {
    engine::NotBuiltYet("ComputerPanelManager.UpdateOrderTime");
}

void ComputerPanelManager::判断是否旷工的函数() {
    engine::NotBuiltYet("ComputerPanelManager.判断是否旷工的函数");
}

void ComputerPanelManager::公务员发薪函数() {
    engine::NotBuiltYet("ComputerPanelManager.公务员发薪函数");
}

void ComputerPanelManager::公务员每月上班打卡次数重置() {
    engine::NotBuiltYet("ComputerPanelManager.公务员每月上班打卡次数重置");
}

void ComputerPanelManager::更新设计插件生效期间的参数() {
    engine::NotBuiltYet("ComputerPanelManager.更新设计插件生效期间的参数");
}

void ComputerPanelManager::考公万事屋界面每日更新内容() {
    engine::NotBuiltYet("ComputerPanelManager.考公万事屋界面每日更新内容");
}

void ComputerPanelManager::申请升职结果() {
    engine::NotBuiltYet("ComputerPanelManager.申请升职结果");
}

void ComputerPanelManager::更新上班备忘录数据的函数() { engine::NotBuiltYet("ComputerPanelManager.更新上班备忘录数据的函数"); }

void ComputerPanelManager::更新福利待遇显示的函数() { engine::NotBuiltYet("ComputerPanelManager.更新福利待遇显示的函数"); }

void ComputerPanelManager::更新设计界面的信息的函数() { engine::NotBuiltYet("ComputerPanelManager.更新设计界面的信息的函数"); }

void ComputerPanelManager::更新游戏大厅界面信息的函数() { engine::NotBuiltYet("ComputerPanelManager.更新游戏大厅界面信息的函数"); }
