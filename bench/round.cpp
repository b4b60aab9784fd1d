// One whole round sequence run to its end, and a month end (the tenth round).
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "HostSupport.h"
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
    state.SetLabel("held to <= 5 ms CPU");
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

// A round as a player plays it in the host: walks to the bed and touches it, picks sleep in its
// options, goes through the night into the next round and reads what the morning brings.
static void BM_PlayedRound(benchmark::State& state) {
    bench::HostGame game;
    game.ReadOn([](bool) {});
    const char* round[] = {"t NPC_Bed", "w 0.5", "p 睡觉", "p 下一步", "p 进入下一回合", "w 3"};
    const int64_t framesBefore = engine::Time::frameCount();
    const int roundBefore = RoundManager::Instance()->Round;
    for (auto _ : state) {
        for (const char* line : round) game.Do(line);
        game.ReadOn([&](bool looking) {
            if (looking)
                state.PauseTiming();
            else
                state.ResumeTiming();
        });
    }
    if (!game.ok() || !game.error().empty()) state.SkipWithError(game.error().c_str());
    // Each pass must have been a whole round: a pass the bed refused would measure nothing.
    if (RoundManager::Instance()->Round - roundBefore != static_cast<int>(state.iterations()))
        state.SkipWithError("a pass did not play a whole round");
    // Held to the round's own 5 ms plus each of its frames (walking, the night's animations, the
    // host settling) at the idle frame's 25 us.
    const double frames =
        static_cast<double>(engine::Time::frameCount() - framesBefore) / static_cast<double>(state.iterations());
    state.counters["frames_per_round"] = frames;
    state.counters["held_to_ms"] = 5 + frames * 0.025;
}
BENCHMARK(BM_PlayedRound)->Unit(benchmark::kMillisecond)->Iterations(20);
