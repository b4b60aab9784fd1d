#include "game/farm_trade/PlantingManager.h"

void PlantingManager::CropSelfGrowth() {
    engine::NotBuiltYet("PlantingManager.CropSelfGrowth");
}

void PlantingManager::土地4月租到期自动退租() {
    engine::NotBuiltYet("PlantingManager.土地4月租到期自动退租");
}
