#include "game/farm_trade/FarmTradeBuilder.h"

namespace game::farm_trade {

void BuildMainScene(SceneContext& /*ctx*/) {}

}  // namespace game::farm_trade
