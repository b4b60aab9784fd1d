#include "game/core/ValueManager.h"

void ValueManager::WIN2_ValueShow(const std::string&, int) { engine::NotBuiltYet("ValueManager.WIN2_ValueShow"); }
