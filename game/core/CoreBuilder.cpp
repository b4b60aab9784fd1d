#include "game/core/CoreBuilder.h"

namespace game::core {

void BuildMainScene(SceneContext& /*ctx*/) {}

}  // namespace game::core

namespace game::core {

void BuildMenuScene(SceneContext& /*ctx*/) {}
void BuildSaveManager(SceneContext& /*ctx*/) {}

}  // namespace game::core
