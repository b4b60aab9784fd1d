/*
 * Turns a mouse press into a horizontal walk. A press outside the UI first refreshes the near
 * flags from the current place's markers, then sets targetPosition, and only then decides whether
 * isMoving may be set. While that flag is set, each update moves the player one step until the
 * target is reached.
 */
#include "game/core/PlayerControl.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "game/town/MapsSwitchManager.h"

namespace {
constexpr float kMinWalk = 0.5f;       // a press closer than this starts no walk
constexpr float kNearLeft = 1.8f;      // standing this close to the left stop marker
constexpr float kNearRight = 1.7f;     // ... or to the right one blocks walking further out
constexpr float kArrived = 0.01f;
}  // namespace

void PlayerControl::Update() {
    if (engine::Input::GetMouseButtonDown(0) && !IsPointerOverUI()) HandlePress();
    if (isMoving) Walk();
}

bool PlayerControl::IsPointerOverUI() const { return engine::EventSystem::IsPointerOverLayer("UI"); }

void PlayerControl::BoolActivePlayerMove(engine::GameObject* left, engine::GameObject* riget) {
    const engine::Vector3 p = transform().position();
    // A null marker leaves its flag at the previous value.
    if (left) near_StopMove_l = engine::Vector3::Distance(p, left->transform().position()) <= kNearLeft;
    if (riget) near_StopMove_r = engine::Vector3::Distance(p, riget->transform().position()) <= kNearRight;
}

void PlayerControl::PlayerMoveScriptControl() {
    const float x = transform().position().x;
    const float t = targetPosition.x;
    const bool farEnough = std::fabs(t - x) > kMinWalk;
    if (!near_StopMove_l && !near_StopMove_r) {
        if (farEnough) isMoving = true;
        return;
    }
    // Near a marker only the way back into the place is open (near both: either way).
    if (near_StopMove_l && t > x && farEnough) isMoving = true;
    // With x = 5 near the right marker, a target of 4 starts a walk, but 6 does not.
    if (near_StopMove_r && t < x && farEnough) isMoving = true;
}

void PlayerControl::HandlePress() {
    if (MapsSwitchManager* maps = MapsSwitchManager::Instance()) {
        for (int i = 0; i < MapsSwitchManager::kPlaceCount; ++i) {
            if (!maps->IsCurrent(i)) continue;
            // The same index serves both lists, so kPlaceCount must not exceed the 13 pairs and
            // their orders must match.
            const auto& [l, r] = kStopMarkers[static_cast<size_t>(i)];
            BoolActivePlayerMove((this->*l).get(), (this->*r).get());
            break;
        }
    }

    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Warning("PlayerControl: 没有主摄像机,无法换算点击位置");
        return;
    }
    const engine::Vector3 p = transform().position();
    const engine::Vector3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    // Keeping the player's own y and z lets the distance in Walk shrink to zero.
    targetPosition = {world.x, p.y, p.z};

    PlayerMoveScriptControl();

    // Turn toward the press even when it was refused.
    engine::Vector3& scale = transform().localScale;
    // Positive scale.x means facing right; negating it mirrors the player without changing its
    // size.
    if ((targetPosition.x < p.x && scale.x > 0) || (targetPosition.x > p.x && scale.x < 0)) scale.x = -scale.x;
}

void PlayerControl::Walk() {
    engine::Vector3 p = transform().position();
    const float step = moveSpeed * engine::Time::deltaTime();
    const float dx = targetPosition.x - p.x;
    // Landing exactly on the target prevents overshoot: at speed 3 and a 0.02 s frame, the step is
    // 0.06, so a remaining 0.05 snaps.
    if (std::fabs(dx) <= step)
        p.x = targetPosition.x;
    else
        p.x += dx > 0 ? step : -step;
    transform().setPosition(p);
    if (engine::Vector3::Distance(p, targetPosition) < kArrived) isMoving = false;
}
