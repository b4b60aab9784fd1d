#include "game/platform/PlatformBuilder.h"

namespace game::platform {

void BuildMainScene(SceneContext& /*ctx*/) {}

}  // namespace game::platform
