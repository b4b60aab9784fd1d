#pragma once
#include "game/scenes/SceneContext.h"

namespace game::careers {

// The exam site inside the computer window and the desks of the civil-service road.
void BuildCivilService(SceneContext& ctx, engine::GameObject* computerWindow);

}  // namespace game::careers
