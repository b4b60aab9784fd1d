#pragma once
#include <set>
#include <string>

#include "engine/Engine.h"
#include "game/core/GameData.h"

// Holds the JSON record GameData and reads and writes it under a preference key.
class DataManager : public engine::Component {
public:
    static inline engine::Ref<DataManager> _instance;
    // Find-or-create; a DataManager created here survives scene loads.
    static DataManager* Instance();

    GameData gameData;
    engine::Ref<engine::InputField> 存档索引输入框;  // developer tools

    void Awake() override;

    void 自写存档(const std::string& DateIndex);
    void 自写读档(const std::string& DateIndex);
    void 清空存档(const std::string& DateIndex);
    void 切换存档();

private:
    // Keys whose record this DataManager has read or written: the copy in memory is the newer one
    // (achievement progress lives there until the next write), so a later read keeps it.
    std::set<std::string> 内存中的记录_;
};
