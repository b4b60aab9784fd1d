// One whole round sequence run to its end, and a month end (the tenth round).
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "game/core/RoundManager.h"

namespace {
// Runs NextRound and the frames until its deferred steps (about 1.5 s of game time) are done.
void RunOneRound() {
    RoundManager::Instance()->NextRound();
    engine::Runtime::Get().RunFor(2.0, 1.0f / 30.0f);
}
}  // namespace

static void BM_NextRound(benchmark::State& state) {
    bench::LoadMainSceneAndSettle();
    for (auto _ : state) RunOneRound();
    state.counters["peak_MB"] = bench::PeakMegabytes();
    engine::Runtime::Reset();
}
// CPU time of a round includes the 60 frames it needs to play out; the frame cost is measured apart.
BENCHMARK(BM_NextRound)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_TenRoundsWithMonthEnd(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::LoadMainSceneAndSettle();
        state.ResumeTiming();
        for (int i = 0; i < 10; ++i) RunOneRound();
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_TenRoundsWithMonthEnd)->Unit(benchmark::kMillisecond)->Iterations(3);
