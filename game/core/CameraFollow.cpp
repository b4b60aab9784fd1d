#include "game/core/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "game/core/A2_SceneObjectManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {
constexpr float kZeroSpeed = 1e-6f;

void SetX(engine::GameObject* o, float x) {
    if (!o) return;
    engine::Vector3 p = o->transform().position();
    p.x = x;
    o->transform().setPosition(p);
}
}  // namespace

void CameraFollow::BeginSnap() {
    if (!isSnapping) {
        snapRestoreSpeed = smoothSpeed;
        isSnapping = true;
    }
    smoothSpeed = 0;
}

void CameraFollow::EndSnap() {
    if (!isSnapping) return;
    smoothSpeed = snapRestoreSpeed;
    isSnapping = false;
}

void CameraFollow::LateUpdate() {
    CameraFollowVoid();
    const float c = transform().position().x;
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    if (maps->UiWorkingRoom && maps->UiWorkingRoom->activeSelf()) {
        UiWorkingRoomCityOffset = c * 0.05f + 8;
        SetX(UiWorkingRoomCity.get(), UiWorkingRoomCityOffset);
        UiWorkingRoomGlassHighlightOffset = c * 0.15f + 13.5f;
        SetX(UiWorkingRoomGlassHighlight.get(), UiWorkingRoomGlassHighlightOffset);
    }
    if (maps->Stadium && maps->Stadium->activeSelf()) {
        光晕1偏移量 = c * 0.05f;
        SetX(光晕1.get(), 光晕1偏移量);
        光晕2偏移量 = c * 0.2f + 7;
        SetX(光晕2.get(), 光晕2偏移量);
    }
}

void CameraFollow::CameraFollowVoid() {
    engine::GameObject* player = A2_SceneObjectManager::Instance()->Player.get();
    if (!player) {
        engine::Log::Warning("Player object is missing!");
        return;
    }
    const float p = player->transform().position().x;
    engine::Vector3 cam = transform().position();
    if (std::fabs(smoothSpeed) > kZeroSpeed) {
        isClearingOffset = false;
        cam.x = cam.x + (p - cam.x) * std::clamp(smoothSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
        transform().setPosition(cam);
    } else if (!isClearingOffset) {
        cam.x = p;
        transform().setPosition(cam);
        isClearingOffset = true;
    }
}

void CameraFollow::DeclareSavedFields(engine::SaveFields& f) {
    float speed = isSnapping ? snapRestoreSpeed : smoothSpeed;
    f.Field("smoothSpeed", speed);
    if (f.mode() == engine::SaveFields::Mode::Read) (isSnapping ? snapRestoreSpeed : smoothSpeed) = speed;
    f.Field("UiWorkingRoomCityOffset", UiWorkingRoomCityOffset);
    f.Field("UiWorkingRoomGlassHighlightOffset", UiWorkingRoomGlassHighlightOffset);
    f.Field("光晕1偏移量", 光晕1偏移量);
    f.Field("光晕2偏移量", 光晕2偏移量);
}
