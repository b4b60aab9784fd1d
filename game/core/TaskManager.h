#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"

// One active task with its progress and the rounds it has left.
struct 任务信息和回合数数据类 {
    std::string 任务ID;
    std::string 任务内容;
    int 任务数量 = 0;
    int 目标任务数量 = 0;
    int 存在回合数 = 0;
    std::string 奖励文本;
    std::string 任务奖励;
    // The bar row showing this task; not saved, rebuilt when a save is loaded.
    engine::Ref<engine::GameObject> 任务行;

    任务信息和回合数数据类() = default;
    任务信息和回合数数据类(std::string _任务ID, std::string _任务内容, int _任务数量, int _目标任务数量,
                           int _存在回合数, std::string _任务奖励, std::string _奖励文本)
        : 任务ID(std::move(_任务ID)),
          任务内容(std::move(_任务内容)),
          任务数量(_任务数量),
          目标任务数量(_目标任务数量),
          存在回合数(_存在回合数),
          奖励文本(std::move(_奖励文本)),
          任务奖励(std::move(_任务奖励)) {}
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(任务信息和回合数数据类, 任务ID, 任务内容, 任务数量,
                                                目标任务数量, 存在回合数, 奖励文本, 任务奖励)

// The task bar: creates tasks by id from the task table, advances them, pays their rewards and
// ends them on completion or when their rounds run out.
class TaskManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<TaskManager> _instance;
    static TaskManager* Instance() { return engine::FindOrCreateInstance(_instance, "TaskManager"); }

    // Saved.
    std::vector<任务信息和回合数数据类> 任务信息和回合数数据ListT;

    // Set in the scene.
    std::string 任务信息csv文件;  // the task table's text
    std::vector<std::string> 任务信息按行分割后的数组;
    engine::Ref<engine::GameObject> 任务栏;
    engine::Ref<engine::GameObject> 任务行模板;
    engine::Ref<engine::GameObject> 任务行容器;
    std::string 完成任务打勾图标;  // sprite name
    engine::Ref<engine::Text> 任务栏展开收起文本;

    void Awake() override;
    void Start() override;

    void 创建任务(const std::string& 任务ID);
    void 修改任务数据并检测是否完成任务(const std::string& 任务ID, int 任务数量增量,
                                        std::function<void()> 其他自定义奖励 = nullptr);
    void 检测完成或更新任务(const std::string& _任务ID, std::function<void()> 其他自定义奖励);
    bool 检测是否在进行指定任务(const std::string& _任务ID) const;
    void 销毁任务单例(const std::string& _任务内容, const std::string& 完成还是超时, engine::GameObject* row);
    void 检测所有任务是否超时与时间文本更新();
    void 生成想法();
    void 点击收起展开任务栏();
    void 创建任务_存档初始化(const std::string& _任务ID, const std::string& _任务内容,
                             const std::string& _奖励文本, int _任务数量, int _目标任务数量, int _存在回合数);

    std::string SaveTypeName() const override { return "TaskManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override {
        f.Field("任务信息和回合数数据ListT", 任务信息和回合数数据ListT);
    }

private:
    // Removes the record shown by `row`; without a row, the last unlinked record of that text.
    void 移除任务记录(const std::string& text, engine::GameObject* row);
    void 移除占位任务行();
    void 移除占位任务行并收起空任务栏();
    // Ids requested but not yet filled into a row: a second request in that window is dropped.
    std::set<std::string> 等待创建的任务ID_;
};
