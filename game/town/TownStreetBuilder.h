#pragma once
#include "game/scenes/SceneContext.h"

namespace game::town {

// The town's passers-by, chat people, errand people and background people in their places.
void BuildStreetPeople(SceneContext& ctx);

}  // namespace game::town
