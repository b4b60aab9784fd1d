/*
 * Clears the state of the engine's services and hooks them into the frame. Input and pointer
 * events run before any Start or Update, triggers after Update but ahead of the timers, and input
 * closes after LateUpdate. Hooks are appended, so the runtime's hook table must be empty
 * beforehand or each service would run twice a frame.
 */
#include "Services.h"

#include "engine/AdSdk.h"
#include "engine/PlatformSdk.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Permissions.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/UI.h"

namespace engine::detail {

void InstallEngineServices(Runtime& rt) {
    Input::Reset();
    Screen::Reset();
    Physics2D::Reset();
    Application::Reset();
    AnimationClips::Reset();
    Resources::Reset();
    AudioSource::ClearHistory();
    LayoutRebuilder::Reset();
    Settings::Reset();
    Permissions::Reset();
    ads::Reset();
    login::Reset();
    store::Reset();
    rt.AddFrameHook(Runtime::Phase::BeforeUpdate, [] {
        Input::BeginFrame();
        EventSystem::ProcessFrame();
    });
    rt.AddFrameHook(Runtime::Phase::AfterUpdate, [] { Physics2D::StepTriggers(); });
    EventSystem::EndFrame();
    rt.AddFrameHook(Runtime::Phase::EndOfFrame, [] {
        EventSystem::EndFrame();
        Input::EndFrame();
    });
}

}  // namespace engine::detail
