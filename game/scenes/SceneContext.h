#pragma once
#include "engine/Engine.h"

namespace game {

// What the subsystem builders share while a scene is built: the UI canvas (screen centre,
// 1920x1080) and the root of the world objects (places, player, camera).
struct SceneContext {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* world = nullptr;
};

}  // namespace game
