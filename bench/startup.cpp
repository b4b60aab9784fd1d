// Building "MainScene" with its tables (and loading the save it finds), and start-up to the menu.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

static void BM_BuildMainScene(benchmark::State& state) {
    bench::FreshWorld();
    for (auto _ : state) {
        engine::Runtime::Get().LoadSceneNow("MainScene");
        engine::Runtime::Get().Step(1.0f / 60.0f);
    }
    state.counters["peak_MB"] = bench::PeakMegabytes();
    state.counters["limit_ms"] = 3;
    engine::Runtime::Reset();
}
BENCHMARK(BM_BuildMainScene)->Unit(benchmark::kMillisecond);

static void BM_StartupToMenu(benchmark::State& state) {
    for (auto _ : state) {
        bench::FreshWorld();
        engine::Runtime::Get().LoadSceneNow("Menu");
        engine::Runtime::Get().Step(1.0f / 60.0f);
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_StartupToMenu)->Unit(benchmark::kMillisecond);
