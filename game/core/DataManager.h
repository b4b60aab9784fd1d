#pragma once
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
};
