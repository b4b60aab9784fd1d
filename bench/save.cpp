// Writing slot "data1" (serialise and commit) and reading it back: a fresh game, and a game
// played for 100 rounds with work, tasks and items.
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

static void BM_SavePlayedGame(benchmark::State& state) {
    bench::PlayedGame(100);
    state.counters["round"] = RoundManager::Instance()->Round;
    for (auto _ : state) save_manager::Instance()->es3存档("data1");
    state.counters["slot_KB"] =
        static_cast<double>(engine::Preferences::GetString("data1.es3").size()) / 1024.0;
    engine::Runtime::Reset();
}
BENCHMARK(BM_SavePlayedGame)->Unit(benchmark::kMillisecond);

static void BM_LoadPlayedGame(benchmark::State& state) {
    bench::PlayedGame(100);
    save_manager::Instance()->es3存档("data1");
    for (auto _ : state) save_manager::Instance()->es3读档(1);
    engine::Runtime::Reset();
}
BENCHMARK(BM_LoadPlayedGame)->Unit(benchmark::kMillisecond);
