#pragma once
#include "game/scenes/SceneContext.h"

namespace game::phone {

// Creates this subsystem's objects of "MainScene".
void BuildMainScene(SceneContext& ctx);

}  // namespace game::phone
