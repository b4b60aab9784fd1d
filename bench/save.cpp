// Writing slot "data1" (serialise and commit) and reading it back.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "game/core/save_manager.h"

static void BM_SaveData1(benchmark::State& state) {
    bench::LoadMainSceneAndSettle();
    for (auto _ : state) save_manager::Instance()->es3存档("data1");
    engine::Runtime::Reset();
}
BENCHMARK(BM_SaveData1)->Unit(benchmark::kMillisecond);

static void BM_LoadData1(benchmark::State& state) {
    bench::LoadMainSceneAndSettle();
    save_manager::Instance()->es3存档("data1");
    for (auto _ : state) save_manager::Instance()->es3读档(1);
    engine::Runtime::Reset();
}
BENCHMARK(BM_LoadData1)->Unit(benchmark::kMillisecond);
