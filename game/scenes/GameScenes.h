#pragma once

namespace game {

// Registers "Menu" and "MainScene" with the engine's scene manager.
void RegisterScenes();

}  // namespace game
