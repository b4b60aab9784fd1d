#include "game/town/JobPay.h"

#include <algorithm>
#include <cmath>

#include "engine/Numerics.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"

namespace job {

int PieceRateWage(int x, int base) {
    const float fx = static_cast<float>(x);
    const float exponent = fx * -0.00015f;
    const double e = std::exp(static_cast<double>(exponent));
    const int k = engine::TruncToInt(10.0 * (1.0 - e));
    const float s = fx / 20.0f + static_cast<float>(base) * static_cast<float>(1 + k);
    // The attributes have no floor: far below 0 the formula turns negative, and a shift never
    // takes money from the player.
    return std::max(0, engine::RoundToInt(s));
}

void JobPayStep(int pay) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    store->一天内只靠打工赚到的钱 = engine::SaturatingAdd(store->一天内只靠打工赚到的钱, pay);
    if (store->一天内只靠打工赚到的钱 > 4999) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(7, 1);
}

}  // namespace job
