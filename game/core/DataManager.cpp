#include "game/core/DataManager.h"

DataManager* DataManager::Instance() {
    if (DataManager* current = _instance.get()) return current;
    if (DataManager* found = engine::FindObjectOfType<DataManager>()) {
        _instance = found;
        return found;
    }
    engine::GameObject* holder = engine::GameObject::Create("DataManager");
    engine::DontDestroyOnLoad(holder);
    DataManager* created = holder->AddComponent<DataManager>();
    if (!_instance.get()) _instance = created;
    return created;
}

void DataManager::Awake() {
    if (!_instance.get()) _instance = this;
}
void DataManager::自写存档(const std::string&) { engine::NotBuiltYet("DataManager.自写存档"); }
void DataManager::自写读档(const std::string&) { engine::NotBuiltYet("DataManager.自写读档"); }
void DataManager::清空存档(const std::string&) { engine::NotBuiltYet("DataManager.清空存档"); }
void DataManager::切换存档() { engine::NotBuiltYet("DataManager.切换存档"); }
