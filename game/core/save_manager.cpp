/*
 * Restores saved state on waking and writes it on request: Awake first has DataManager read its
 * own record, then uses es3存档索引 from it to choose the slot to load.
 */
#include "game/core/save_manager.h"

#include "engine/SaveSlots.h"
#include "game/core/DataManager.h"
#include "game/core/GlobalPromptManagger.h"

void save_manager::Awake() {
    _instance = this;
    DataManager* dm = DataManager::Instance();
    if (!dm) {
        engine::Log::Error("DataManager.Instance单例初始化失败");
        return;
    }
    dm->自写读档("0");
    es3读档(dm->gameData.es3存档索引);
}

void save_manager::Start() { GlobalPromptManagger::Instance()->提示已另存的损坏存档(); }

bool save_manager::es3存档(const std::string& 存档序号) {
    if (存档序号 != "data0" && 存档序号 != "data1") return false;
    const std::string name = 存档序号 + ".es3";
    const bool written = engine::SaveSerializer::Save(engine::SaveSlot::InPreferences(name));
    if (written) engine::Log::Info("es3已存档" + name);
    if (DataManager* dm = DataManager::Instance()) dm->存档写入结果(written);
    return written;
}

void save_manager::es3读档(int 读档序号) {
    const std::string name = "data" + std::to_string(读档序号) + ".es3";
    // Slots 0 and 1 are in the preferences, matching the two names es3存档 accepts: what "data1"
    // saves, index 1 loads. From 2 on, a file is read.
    const engine::SaveSlot slot =
        读档序号 < 2 ? engine::SaveSlot::InPreferences(name) : engine::SaveSlot::InFile(name);
    engine::Log::Info("es3已读档" + name);
    engine::SaveSerializer::Load(slot);
}
