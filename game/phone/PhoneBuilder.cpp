#include "game/phone/PhoneBuilder.h"

namespace game::phone {

void BuildMainScene(SceneContext& /*ctx*/) {}

}  // namespace game::phone
