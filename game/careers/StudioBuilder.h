#pragma once
#include "game/scenes/SceneContext.h"

namespace game::careers {

// The design studio's windows, its place in the town and the order board's staff list.
void BuildStudio(SceneContext& ctx);

}  // namespace game::careers
