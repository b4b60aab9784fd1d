#pragma once
#include "engine/Engine.h"
#include "game/scenes/SceneContext.h"

namespace game {

// Registers "Menu" and "MainScene" with the engine's scene manager ("Menu" first).
void RegisterScenes();
// The canvas and world roots every scene starts with.
SceneContext MakeSceneRoots();
void BuildMenu(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);

}  // namespace game
