#pragma once
#include "game/scenes/SceneContext.h"

namespace game::platform {

// Creates this subsystem's objects of "MainScene".
void BuildMainScene(SceneContext& ctx);
// The consent window, the policy page and the login buttons of the title screen. The build's
// platform is the setting "platform" ("栖云" for the store build, else the login build);
// `enterGame` is the parent of the enter-game buttons, shown once the player may play.
void BuildTitleLogin(SceneContext& ctx, engine::GameObject* enterGame);
// The title screen's privacy consent, shown over the menu until the terms are accepted. With a
// platform service (setting "platform") the login follows, and the menu's buttons for entering
// the game go under one parent that shows once the player may play.
void BuildTitle(SceneContext& ctx);

}  // namespace game::platform
