#include "game/core/TaskManager.h"

void TaskManager::Awake() { engine::NotBuiltYet("TaskManager.Awake"); }
void TaskManager::Start() {}
void TaskManager::创建任务(const std::string&) { engine::NotBuiltYet("TaskManager.创建任务"); }
void TaskManager::修改任务数据并检测是否完成任务(const std::string&, int, std::function<void()>) {
    engine::NotBuiltYet("TaskManager.修改任务数据并检测是否完成任务");
}
void TaskManager::检测完成或更新任务(const std::string&, std::function<void()>) {
    engine::NotBuiltYet("TaskManager.检测完成或更新任务");
}
bool TaskManager::检测是否在进行指定任务(const std::string& _任务ID) const {
    for (const auto& r : 任务信息和回合数数据ListT)
        if (r.任务ID == _任务ID) return true;
    return false;
}
void TaskManager::销毁任务单例(const std::string&, const std::string&, engine::GameObject*) {
    engine::NotBuiltYet("TaskManager.销毁任务单例");
}
void TaskManager::检测所有任务是否超时与时间文本更新() {
    engine::NotBuiltYet("TaskManager.检测所有任务是否超时与时间文本更新");
}
void TaskManager::生成想法() { engine::NotBuiltYet("TaskManager.生成想法"); }
void TaskManager::点击收起展开任务栏() { engine::NotBuiltYet("TaskManager.点击收起展开任务栏"); }
void TaskManager::创建任务_存档初始化(const std::string&, const std::string&, const std::string&, int, int, int) {
    engine::NotBuiltYet("TaskManager.创建任务_存档初始化");
}
