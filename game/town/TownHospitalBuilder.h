#pragma once
#include "game/scenes/SceneContext.h"

namespace game::town {

// The hospital's two doctors.
void BuildHospital(SceneContext& ctx);

}  // namespace game::town
