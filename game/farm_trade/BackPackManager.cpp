#include "game/farm_trade/BackPackManager.h"

void BackPackManager::刷新废品的函数() {
    engine::NotBuiltYet("BackPackManager.刷新废品的函数");
}
