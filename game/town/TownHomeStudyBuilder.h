#pragma once
#include "game/scenes/SceneContext.h"

namespace game::town {

// The bookshelf and the exercise bike at home (the bike shows once bought).
void BuildHomeStudy(SceneContext& ctx);

}  // namespace game::town
