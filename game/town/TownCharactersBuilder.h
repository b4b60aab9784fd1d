#pragma once
#include "game/scenes/SceneContext.h"

namespace game::town {

// 小花, 艾薇 and 何同学 at their three places each.
void BuildCloseCharacters(SceneContext& ctx);

}  // namespace game::town
