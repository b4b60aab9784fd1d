#pragma once
#include "game/scenes/SceneContext.h"

namespace game::farm_trade {

// Creates this subsystem's objects of "MainScene".
void BuildMainScene(SceneContext& ctx);

}  // namespace game::farm_trade
