#include "game/farm_trade/JiajuFunctionManager.h"

void JiajuFunctionManager::家具功能生效_Home() { engine::NotBuiltYet("JiajuFunctionManager.家具功能生效_Home"); }
