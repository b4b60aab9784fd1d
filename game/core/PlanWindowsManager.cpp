#include "game/core/PlanWindowsManager.h"

void PlanWindowsManager::WIN10_ValueShow(const std::string&, int) {
    engine::NotBuiltYet("PlanWindowsManager.WIN10_ValueShow");
}
