#pragma once
// Where things are for the pointer: colliders, the camera's screen points, what lies under a point.
#include <optional>

#include "engine/Engine.h"

namespace host {

// An enabled 2-D collider on the object itself.
bool HasEnabledCollider(const engine::GameObject& object);
// The point a finger would tap to touch the object: the centre of its collider (or its position)
// on the screen, through the main camera; nullopt without a camera.
std::optional<engine::Vector2> TouchPoint(const engine::GameObject& object);
// A world point on the screen through the main camera; nullopt without a camera.
std::optional<engine::Vector2> WorldToScreen(engine::Vector3 world);
bool OnScreen(engine::Vector2 screen, float margin = 0);
// Nothing under the point: no UI element and no collider of any kind.
bool NothingAt(engine::Vector2 screen);

}  // namespace host
