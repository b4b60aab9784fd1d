#pragma once
#include "game/scenes/SceneContext.h"

namespace game::core {

// Creates this subsystem's objects of "MainScene".
void BuildMainScene(SceneContext& ctx);
// The deferred-execution manager (every scene carries one; the first registers).
void BuildDelayedExecution();
// The frame-rate limiter (every scene carries one; the first registers).
void BuildFramelimit();
// "GlobalPrompt" with its toast template, and the toast manager.
void BuildGlobalPrompt(SceneContext& ctx);
// The window registry with its core windows and the world-state store (CoreWindowsBuilder.cpp).
void BuildWindowObjects(SceneContext& ctx);

}  // namespace game::core

namespace game::core {

// Creates the objects of the title scene "Menu".
void BuildMenuScene(SceneContext& ctx);
// Creates save_manager; the main scene calls it after every table-owning manager exists.
void BuildSaveManager(SceneContext& ctx);

}  // namespace game::core
