#include "game/core/AchievementManagement.h"

void AchievementManagement::Awake() { engine::NotBuiltYet("AchievementManagement.Awake"); }
void AchievementManagement::Start() {}
void AchievementManagement::修改成就进度并检查是否达成成就(int, int) {
    engine::NotBuiltYet("AchievementManagement.修改成就进度并检查是否达成成就");
}
void AchievementManagement::Add成就数据(int, const std::string&, const std::string&, int, int, bool,
                                         const std::string&, const std::string&) {
    engine::NotBuiltYet("AchievementManagement.Add成就数据");
}
void AchievementManagement::读取成就表信息并存入成就初始信息到类() {
    engine::NotBuiltYet("AchievementManagement.读取成就表信息并存入成就初始信息到类");
}
void AchievementManagement::检测比对新成就或者删掉的成就() {
    engine::NotBuiltYet("AchievementManagement.检测比对新成就或者删掉的成就");
}
void AchievementManagement::更新成就信息到UI() { engine::NotBuiltYet("AchievementManagement.更新成就信息到UI"); }
