#pragma once
#include "game/scenes/SceneContext.h"

namespace game::story {

// Creates this subsystem's objects of "MainScene".
void BuildMainScene(SceneContext& ctx);
// The weather views inside the places and the town map; once those are built.
void BuildWeatherViews(SceneContext& ctx);

}  // namespace game::story
