#include "game/core/ValueManager.h"

void ValueManager::好感度变更规则(const std::string&, const std::string&, int) {
    engine::NotBuiltYet("ValueManager.好感度变更规则");
}
