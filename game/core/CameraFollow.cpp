/*
 * Each LateUpdate moves the camera toward the player first and then derives the backdrop positions
 * from the camera's resulting x, for whichever of the two places is active. BeginSnap and EndSnap
 * bracket a stretch at zero speed in which the camera jumps once. Saving stores the layers as name
 * paths, which are resolved again against the loaded scenes.
 */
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
// A backdrop layer is saved as its path of names from its scene root ("" for none) and read back
// by that path; a path that names no object leaves the scene's own layer in place.
std::string PathOf(const engine::GameObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = path.empty() ? o->name : o->name + "/" + path;
    return path;
}

// Splits off the root name: "A/B/C" looks for a root A and then for its child path B/C. A root of
// the right name that lacks the child does not end the search.
engine::GameObject* FindByPath(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (engine::Scene* scene : engine::Runtime::Get().LoadedScenes())
        for (const auto& r : scene->roots()) {
            if (r->name != root) continue;
            if (slash == std::string::npos) return r.get();
            if (engine::GameObject* o = r->FindChild(std::string_view(path).substr(slash + 1))) return o;
        }
    return nullptr;
}

void ObjectField(engine::SaveFields& f, const char* name, CameraFollow::ObjRef& ref) {
    std::string path = ref ? PathOf(ref.get()) : std::string();
    f.Field(name, path);
    if (f.mode() != engine::SaveFields::Mode::Read) return;
    if (path.empty()) {
        ref = nullptr;
    } else if (engine::GameObject* o = FindByPath(path)) {
        ref = o;
    } else {
        engine::Log::Warning(std::string("CameraFollow: 存档中的") + name + "找不到: " + path);
    }
}

}  // namespace

void CameraFollow::BeginSnap() {
    if (!isSnapping) {
        // Saved on the first call only: a nested one would store 0, and EndSnap would then leave
        // the camera at zero speed.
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
        // At camera x 2 the city stands at 8.1 and the highlight at 13.8, so the highlight shifts
        // three times as far.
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
        // At speed 5 a frame of 0.02 s closes 10% of the gap. The clamp keeps a frame longer than
        // 0.2 s from overshooting the player.
        cam.x = cam.x + (p - cam.x) * std::clamp(smoothSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
        transform().setPosition(cam);
    } else if (!isClearingOffset) {
        // Jumps once: the flag blocks further jumps at zero speed until a frame with a nonzero
        // speed clears it.
        cam.x = p;
        transform().setPosition(cam);
        isClearingOffset = true;
    }
}

void CameraFollow::DeclareSavedFields(engine::SaveFields& f) {
    float speed = isSnapping ? snapRestoreSpeed : smoothSpeed;
    f.Field("smoothSpeed", speed);
    // A read during a snap goes into snapRestoreSpeed, so smoothSpeed stays 0 and the loaded speed
    // takes effect at EndSnap.
    if (f.mode() == engine::SaveFields::Mode::Read) (isSnapping ? snapRestoreSpeed : smoothSpeed) = speed;
    ObjectField(f, "UiWorkingRoomCity", UiWorkingRoomCity);
    f.Field("UiWorkingRoomCityOffset", UiWorkingRoomCityOffset);
    ObjectField(f, "UiWorkingRoomGlassHighlight", UiWorkingRoomGlassHighlight);
    f.Field("UiWorkingRoomGlassHighlightOffset", UiWorkingRoomGlassHighlightOffset);
    ObjectField(f, "光晕1", 光晕1);
    f.Field("光晕1偏移量", 光晕1偏移量);
    ObjectField(f, "光晕2", 光晕2);
    f.Field("光晕2偏移量", 光晕2偏移量);
}
