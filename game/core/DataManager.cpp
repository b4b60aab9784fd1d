/*
 * Keeps one GameData record in memory and moves it as JSON to and from the preference store. Reads
 * and writes share the set 内存中的记录_: once a key has been read or written, memory counts as the
 * newer copy and a later read of that key changes nothing. A failed write goes through 存档写入结果 to
 * the player, while an unreadable record is set aside and replaced by a fresh one, so play
 * continues in both cases.
 */
#include "game/core/DataManager.h"

#include "engine/Preferences.h"
#include "engine/SaveSlots.h"
#include "game/core/GlobalPromptManagger.h"

DataManager* DataManager::Instance() {
    if (DataManager* current = _instance.get()) return current;
    if (DataManager* found = engine::FindObjectOfType<DataManager>()) {
        _instance = found;
        return found;
    }
    engine::GameObject* holder = engine::GameObject::Create("DataManager");
    engine::DontDestroyOnLoad(holder);
    DataManager* created = holder->AddComponent<DataManager>();
    // Awake may already have registered the new component, so the reference is set only if it is
    // still empty.
    if (!_instance.get()) _instance = created;
    return created;
}

void DataManager::Awake() {
    if (!_instance.get()) _instance = this;
}

bool DataManager::自写存档(const std::string& DateIndex) {
    engine::Preferences::SetString(DateIndex, nlohmann::json(gameData).dump());
    // The key is marked before the flush, so even when the flush fails a later read keeps the
    // values in memory.
    内存中的记录_.insert(DateIndex);
    const bool written = engine::Preferences::Flush();
    if (written)
        engine::Log::Info("自写存档已保存:" + DateIndex + ".json");
    else
        engine::Log::Error("自写存档未能保存:" + DateIndex + ".json");
    存档写入结果(written);
    return written;
}

void DataManager::存档写入结果(bool written) {
    if (written) {
        已提示写入失败_ = false;
        return;
    }
    if (已提示写入失败_) return;
    已提示写入失败_ = true;
    GlobalPromptManagger::Instance()->CreateGlobalPrompt(kSaveFailedPrompt);
}

void DataManager::自写读档(const std::string& DateIndex) {
    if (内存中的记录_.contains(DateIndex)) {
        engine::Log::Info("自写读档: 保留内存中的记录 " + DateIndex + ".json");
        return;
    }
    if (!engine::Preferences::HasKey(DateIndex)) return;
    const std::string text = engine::Preferences::GetString(DateIndex);
    try {
        // Parsing goes into a local first, so an exception cannot leave gameData half filled.
        // Fields absent from the JSON take their defaults; malformed text or a wrong type throws.
        GameData parsed = nlohmann::json::parse(text).get<GameData>();
        gameData = std::move(parsed);
        内存中的记录_.insert(DateIndex);
        engine::Log::Info("已读档player prefs: " + DateIndex + ".json");
    } catch (const std::exception& e) {
        // Kept aside before anything can overwrite it; the game goes on as if there were none.
        const std::string aside = engine::SaveSerializer::KeepAside(engine::SaveSlot::InPreferences(DateIndex), text);
        engine::Log::Error("自写存档 " + DateIndex + ".json 无法读取,已另存为 " + aside + " (" + e.what() +
                           ")");
        // The record only points at the slot to load: with an autosave in place the player
        // continues it, so the next round close never writes over a good "data1".
        gameData = GameData{};
        if (engine::SaveSerializer::Exists(engine::SaveSlot::InPreferences("data1.es3"))) gameData.es3存档索引 = 1;
        // Writing at once replaces the unreadable text under this key, so the next start can parse
        // it.
        自写存档(DateIndex);
    }
}

void DataManager::清空存档(const std::string& DateIndex) {
    // Forgetting the key lets the next read go to the preference store again; gameData itself is
    // not touched here. Both es3 slots are deleted even if the key did not exist.
    内存中的记录_.erase(DateIndex);
    if (engine::Preferences::HasKey(DateIndex)) {
        engine::Preferences::DeleteKey(DateIndex);
        engine::Preferences::Flush();
        engine::Log::Info("自写存档 " + DateIndex + ".json已清空");
    } else {
        engine::Log::Info("自写存档 " + DateIndex + ".json已清空或不存在");
    }
    engine::SaveSerializer::Delete(engine::SaveSlot::InPreferences("data0.es3"));
    engine::Log::Info("es3存档data0.es3已清空");
    engine::SaveSerializer::Delete(engine::SaveSlot::InPreferences("data1.es3"));
    engine::Log::Info("es3存档data1.es3已清空");
}

void DataManager::切换存档() {
    const std::string typed = 存档索引输入框 ? 存档索引输入框->text : std::string();
    const auto index = engine::ParseInt(typed);
    if (!index) {
        engine::Log::Warning("切换存档: 输入的存档序号不是整数: " + typed);
        return;
    }
    // Input that is not an integer has returned above, leaving the index and the stored record as
    // they were.
    gameData.es3存档索引 = *index;
    自写存档("0");
}
