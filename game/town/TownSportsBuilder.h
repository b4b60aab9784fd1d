#pragma once
#include "game/scenes/SceneContext.h"

namespace game::town {

// The ball games, the school's snack shop, office and rest spots, and the errand people.
void BuildSportsAndErrandPeople(SceneContext& ctx);

}  // namespace game::town
