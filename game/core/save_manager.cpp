#include "game/core/save_manager.h"

void save_manager::Awake() { _instance = this; }
void save_manager::es3存档(const std::string&) { engine::NotBuiltYet("save_manager.es3存档"); }
void save_manager::es3读档(int) { engine::NotBuiltYet("save_manager.es3读档"); }
