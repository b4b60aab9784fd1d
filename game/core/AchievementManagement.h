#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/core/GameData.h"

// Long-term achievements: the table merged with the JSON record, progress, the one-time pop-up
// and the list windows of the menu and of the game.
class AchievementManagement : public engine::Component {
public:
    static inline engine::Ref<AchievementManagement> _instance;
    static AchievementManagement* Instance() {
        return engine::FindOrCreateInstance(_instance, "AchievementManagement");
    }

    // Set in the scene: the list window of the menu scene ...
    engine::Ref<engine::GameObject> 开始菜单成就UI;
    engine::Ref<engine::GameObject> 开始菜单成就UI容器;
    engine::Ref<engine::GameObject> 开始菜单成就UI模板;
    engine::Ref<engine::Text> 开始菜单成就UI已达成成就数量文本;
    // ... the one of the game scene ...
    engine::Ref<engine::GameObject> 游戏中成就UI;
    engine::Ref<engine::GameObject> 游戏中成就UI容器;
    engine::Ref<engine::GameObject> 游戏中成就UI模板;
    engine::Ref<engine::Text> 游戏中成就UI已达成成就数量文本;
    // ... and the pop-up.
    engine::Ref<engine::GameObject> 成就弹窗容器;
    engine::Ref<engine::GameObject> 成就弹窗模板;
    std::string 彩票图标;
    std::string 成就信息csv文件;  // the achievement table's text
    std::vector<std::string> 成就信息按行分割后的数组;

    void Awake() override;
    void Start() override;

    void 修改成就进度并检查是否达成成就(int _成就ID, int _成就进度);
    void Add成就数据(int 成就ID, const std::string& 成就标题, const std::string& 成就条件文本, int 成就进度,
                     int 成就目标进度, bool 是否已达成, const std::string& 是否隐藏达成条件,
                     const std::string& 是否已删除);
    void 读取成就表信息并存入成就初始信息到类();
    void 检测比对新成就或者删掉的成就();
    void 更新成就信息到UI();
};
