/*
 * Adds up the effects of the rows in kEffects whose level matches the stored one, keeps the sums
 * and passes them to ValueManager as one change string.
 */
#include "game/farm_trade/JiajuFunctionManager.h"

#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"

namespace {

// Mood and health a night brings, per furnishing level.
struct FurnitureEffect {
    int A2_SceneObjectManager::*level;
    int value;
    int mood, health;
};

constexpr FurnitureEffect kEffects[] = {
    {&A2_SceneObjectManager::空调级别, 1, 3, 1},
    {&A2_SceneObjectManager::空调级别, 2, 7, 3},
    {&A2_SceneObjectManager::床级别, 2, 10, 4},
};

}  // namespace

void JiajuFunctionManager::家具功能生效_Home() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    int mood = 0, health = 0;
    // Levels must match exactly, so air-conditioner rows do not add up: with both furnishings at
    // level 2, mood is 7 + 10 = 17.
    for (const FurnitureEffect& e : kEffects)
        if (store->*e.level == e.value) {
            mood += e.mood;
            health += e.health;
        }
    家具影响心情 = mood;
    家具影响健康 = health;
    ValueManager::Instance()->属性变更整合封装函数(
        "WIN10", "A3家具:" + std::to_string(health) + ";A4家具:" + std::to_string(mood) + ";");
}
