#include "game/core/ValueManager.h"

void ValueManager::A3ChangeVoid(const std::string&, const std::string&, int) {
    engine::NotBuiltYet("ValueManager.A3ChangeVoid");
}

void ValueManager::判断并生效得病和心情不好的状态() {
    engine::NotBuiltYet("ValueManager.判断并生效得病和心情不好的状态");
}

void ValueManager::得病效果生效函数(const std::string&, const std::string&) {
    engine::NotBuiltYet("ValueManager.得病效果生效函数");
}

void ValueManager::初始化生病状态提示() { engine::NotBuiltYet("ValueManager.初始化生病状态提示"); }
