#pragma once
#include <set>
#include <string>

#include "engine/Engine.h"
#include "game/core/GameData.h"

// Shown once when a save could not be written.
inline constexpr const char* kSaveFailedPrompt = "存档没能写入，刚才的进度没有保存下来。请检查手机的存储空间。";

// Holds the JSON record GameData and reads and writes it under a preference key.
class DataManager : public engine::Component {
public:
    static inline engine::Ref<DataManager> _instance;
    // Find-or-create; a DataManager created here survives scene loads.
    static DataManager* Instance();

    GameData gameData;
    engine::Ref<engine::InputField> 存档索引输入框;  // developer tools

    void Awake() override;

    // True when the record reached the disk.
    bool 自写存档(const std::string& DateIndex);
    void 自写读档(const std::string& DateIndex);
    void 清空存档(const std::string& DateIndex);
    void 切换存档();

    // Every save write reports here: the first failure is told to the player once, and again
    // only after a write has succeeded in between.
    void 存档写入结果(bool written);

private:
    // Keys whose record this DataManager has read or written: the copy in memory is the newer one
    // (achievement progress lives there until the next write), so a later read keeps it.
    std::set<std::string> 内存中的记录_;
    bool 已提示写入失败_ = false;
};
