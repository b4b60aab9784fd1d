#include "game/scenes/GameScenes.h"

#include "engine/Engine.h"

namespace game {

void RegisterScenes() {}

}  // namespace game
