#include "game/story/StoryBuilder.h"

namespace game::story {

void BuildMainScene(SceneContext& /*ctx*/) {}

}  // namespace game::story
