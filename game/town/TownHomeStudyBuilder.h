#pragma once
#include "game/scenes/SceneContext.h"

namespace game::town {

// The bookshelf, the exercise bike, the stove and the bathroom at home (the bike and the stove
// show once bought).
void BuildHomeStudy(SceneContext& ctx);

}  // namespace game::town
