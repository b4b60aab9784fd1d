#pragma once
#include "game/scenes/SceneContext.h"

namespace game::town {

// The employers of the town in their places: the net bar, the convenience store, the building
// site and the government centre.
void BuildJobPeople(SceneContext& ctx);

}  // namespace game::town
