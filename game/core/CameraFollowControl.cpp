/*
 * Each frame picks the marker pair of the current place and projects both markers to screen
 * pixels. PositionBool enables or disables the camera's CameraFollow from which markers are
 * visible and on which side of the camera the player stands, then nudges the camera itself.
 */
#include "game/core/CameraFollowControl.h"

#include "engine/Camera.h"
#include "game/core/CameraFollow.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {
constexpr float kCreep = 0.01f;     // world units per frame
constexpr float kEdgeSlack = 5;     // pixels a marker may sit inside the screen edge
}  // namespace

void CameraFollowControl::Update() {
    if (!mainCamera) {
        engine::Log::Warning("CameraFollowControl: 缺少摄像机");
        return;
    }
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    for (int i = 0; i < MapsSwitchManager::kPlaceCount; ++i) {
        if (!maps->IsCurrent(i)) continue;
        if (i == 0) {
            // Home's markers are looked up by path under its house, not taken from the table.
            engine::GameObject* home = maps->PlaceAt(0);
            CameraStopFollow_l = home->FindChild("零级房子/CameraStopFollow_l");
            CameraStopFollow_r = home->FindChild("零级房子/CameraStopFollow_r");
        } else {
            // The table starts after Home, so place 1 reads entry 0.
            const auto& [l, r] = kCameraMarkers[static_cast<size_t>(i - 1)];
            CameraStopFollow_l = this->*l;
            CameraStopFollow_r = this->*r;
        }
        PositionBool();
    }
}

void CameraFollowControl::PositionBool() {
    engine::GameObject* camObj = mainCamera.get();
    auto* cam = camObj ? camObj->GetComponent<engine::Camera>() : nullptr;
    auto* follow = camObj ? camObj->GetComponent<CameraFollow>() : nullptr;
    if (!cam || !follow || !CameraStopFollow_l || !CameraStopFollow_r) {
        engine::Log::Warning("CameraFollowControl: 缺少摄像机或镜头边界标记");
        return;
    }
    const float lx = cam->WorldToScreenPoint(CameraStopFollow_l->transform().position()).x;
    const float rx = cam->WorldToScreenPoint(CameraStopFollow_r->transform().position()).x;
    const float width = static_cast<float>(engine::Screen::width());
    l_inScreen = lx > 0;
    r_inScreen = rx < width;

    engine::GameObject* player = A2_SceneObjectManager::Instance()->Player.get();
    if (!player) return;  // CameraFollow reports the missing player
    const float p = player->transform().position().x;
    engine::Vector3 c = camObj->transform().position();

    if (!l_inScreen && !r_inScreen) {
        follow->setEnabled(true);
    } else if (l_inScreen && !r_inScreen) {
        // With the left end visible, following resumes only once the player is right of the
        // camera, since that moves the view away from the edge. At equal x the previous state
        // stays.
        if (p < c.x) follow->setEnabled(false);
        if (p > c.x) follow->setEnabled(true);
    } else if (!l_inScreen && r_inScreen) {
        if (p > c.x) follow->setEnabled(false);
        if (p < c.x) follow->setEnabled(true);
    } else {
        follow->setEnabled(false);
    }

    // Moving the camera right pushes the left marker toward pixel 0. The creep stops at 5 pixels
    // or less, so the camera rests instead of hunting for the exact edge. If both markers are
    // inside, the left one wins.
    if (lx > kEdgeSlack)
        c.x += kCreep;
    else if (rx < width - kEdgeSlack)
        c.x -= kCreep;
    else
        return;
    camObj->transform().setPosition(c);
}
