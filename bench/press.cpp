// The frame in which the player presses on a person of the town: every active person's touch test
// reads the press's hit list, the person's bubble plays and, when the player stands near enough,
// its options open. Between presses (not timed) the window is closed and the player stopped, so
// every press meets the same town.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "HostSupport.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/PlayerControl.h"
#include "game/town/NPC_Manager.h"

namespace {

// The first active person whose own collider is what a press at its centre reaches first.
bool FindPersonToPress(engine::Vector2& screen, std::string& name) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("NPC")) {
        auto* collider = o->GetComponent<engine::Collider2D>();
        if (!collider || !collider->isLive()) continue;
        const engine::Rect2D box = collider->bounds();
        const engine::Vector3 s =
            cam->WorldToScreenPoint({(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, 0});
        if (s.x <= 0 || s.y <= 0 || s.x >= 1920 || s.y >= 1080) continue;
        const auto hits = engine::EventSystem::RaycastAll({s.x, s.y});
        if (hits.empty() || hits.front().gameObject != o) continue;
        screen = {s.x, s.y};
        name = o->name;
        return true;
    }
    return false;
}

void StopAndCloseWindows(engine::GameObject* player, engine::Vector3 at) {
    if (auto* ui = A2_SceneObjectManager::Instance()->WINDOWS_2.get(); ui && ui->activeSelf())
        NPC_Manager::Instance()->CloseWindow2();
    bench::CloseWindowsAsAPlayer();
    if (player) {
        if (auto* pc = player->GetComponent<PlayerControl>()) pc->isMoving = false;
        player->transform().setPosition(at);
    }
    engine::Runtime::Get().Step(1.0f / 120.0f);  // the release
}

}  // namespace

static void BM_PressFrameOnAPerson(benchmark::State& state) {
    bench::HostGame game;
    if (!game.ok()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    engine::Vector2 screen;
    std::string name;
    if (!FindPersonToPress(screen, name)) {
        state.SkipWithError("no person to press on in the main scene");
        return;
    }
    engine::GameObject* player = A2_SceneObjectManager::Instance()->Player.get();
    const engine::Vector3 start = player ? player->transform().position() : engine::Vector3{};
    auto& rt = engine::Runtime::Get();
    for (auto _ : state) {
        engine::Input::InjectPress(screen);
        rt.Step(1.0f / 120.0f);
        state.PauseTiming();
        StopAndCloseWindows(player, start);
        state.ResumeTiming();
    }
    state.SetLabel("on " + name + "; held to <= 100 us");
}
BENCHMARK(BM_PressFrameOnAPerson)->Unit(benchmark::kMicrosecond);
