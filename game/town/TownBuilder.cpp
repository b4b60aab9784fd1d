#include "game/town/TownBuilder.h"

namespace game::town {

void BuildMainScene(SceneContext& /*ctx*/) {}

}  // namespace game::town
