#pragma once
#include "game/scenes/SceneContext.h"

namespace game::town {

// The snack counter, the running track, the shop entrances and the tutoring school.
void BuildShopPeople(SceneContext& ctx);

}  // namespace game::town
