#include "game/careers/CareersBuilder.h"

namespace game::careers {

void BuildMainScene(SceneContext& /*ctx*/) {}

}  // namespace game::careers
