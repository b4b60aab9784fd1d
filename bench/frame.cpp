// One frame of "MainScene": every component present, player idle at home, no window open.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

static void BM_MainSceneFrame(benchmark::State& state) {
    bench::LoadMainSceneAndSettle();
    auto& rt = engine::Runtime::Get();
    for (auto _ : state) rt.Step(1.0f / 120.0f);
    state.counters["peak_MB"] = bench::PeakMegabytes();
    engine::Runtime::Reset();
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);
