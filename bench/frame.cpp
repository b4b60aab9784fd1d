// One frame of "MainScene": every component present, player idle at home, the windows of the
// start closed as a player closes them; and one frame with the people of every place present.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "game/town/MapsSwitchManager.h"

static void BM_MainSceneFrame(benchmark::State& state) {
    bench::LoadMainSceneAndSettle();
    bench::CloseWindowsAsAPlayer();
    auto& rt = engine::Runtime::Get();
    for (auto _ : state) rt.Step(1.0f / 120.0f);
    state.counters["peak_MB"] = bench::PeakMegabytes();
    state.counters["limit_us"] = 25;  // an idle frame: the visits of ~130 active components
    engine::Runtime::Reset();
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

static void BM_FrameWithEveryPlace(benchmark::State& state) {
    bench::LoadMainSceneAndSettle();
    bench::CloseWindowsAsAPlayer();
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    int people = 0;
    for (auto field : MapsSwitchManager::kPlaceFields)
        if (engine::GameObject* place = (maps->*field).get()) {
            place->SetActive(true);
            people += static_cast<int>(place->children().size());
        }
    auto& rt = engine::Runtime::Get();
    rt.Step(1.0f / 120.0f);
    for (auto _ : state) rt.Step(1.0f / 120.0f);
    state.counters["objects"] = people;
    state.counters["limit_us"] = 40;
    engine::Runtime::Reset();
}
BENCHMARK(BM_FrameWithEveryPlace)->Unit(benchmark::kMicrosecond);
