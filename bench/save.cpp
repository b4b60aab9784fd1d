// Writing slot "data1" (serialise and commit) and reading it back: a fresh game, and a game
// played for 100 rounds with work, tasks and items. The played game's save and load are each
// measured beside their anchor in the same run, alternating: one SQLite commit of the same bytes
// in the store's own journal mode, and a plain nlohmann parse of the same bytes. The counters give
// the typical times and the ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <vector>

#include "BenchSupport.h"
#include "engine/SaveSlots.h"
#include "game/core/save_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Mean of the middle 80%: a commit's time has two modes (a sync right after another is cheaper
// on this disk) and the odd checkpoint, which a median would pick between at random.
double MiddleMean(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t cut = v.size() / 10;
    double sum = 0;
    for (size_t i = cut; i < v.size() - cut; ++i) sum += v[i];
    return sum / static_cast<double>(v.size() - 2 * cut);
}

template <class F>
double MicrosecondsOf(F&& f) {
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

double ThreadCpuMicroseconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// Wall and CPU time of one call (a load is all CPU; on a busy machine its CPU time is the steadier).
template <class F>
std::pair<double, double> WallAndCpuOf(F&& f) {
    const double c0 = ThreadCpuMicroseconds();
    const double wall = MicrosecondsOf(f);
    return {wall, ThreadCpuMicroseconds() - c0};
}

// A database of its own beside the store, with the store's journal mode (read from the store's
// file) and its sync setting, holding one row that each Commit replaces.
class AnchorStore {
public:
    AnchorStore() {
        const std::string store = bench::ScratchDataDir() + "/" + engine::Preferences::kFileName;
        sqlite3* probe = nullptr;
        if (sqlite3_open_v2(store.c_str(), &probe, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(probe, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                mode_ = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sqlite3_finalize(st);
        }
        sqlite3_close(probe);
        const std::string path = bench::ScratchDataDir() + "/anchor.sqlite3";
        sqlite3_open(path.c_str(), &db_);
        exec("PRAGMA journal_mode=" + mode_);
        exec("PRAGMA synchronous=FULL");
        exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, 2, ?2)", -1, &upsert_,
                           nullptr);
    }
    ~AnchorStore() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    void Commit(const std::string& bytes) {
        exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(upsert_, 1, "data1.es3", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        exec("COMMIT");
    }
    const std::string& mode() const { return mode_; }

private:
    void exec(const std::string& sql) { sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::string mode_ = "delete";
};

}  // namespace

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

// Manual time is the game's save. The anchor commit runs beside each save, first in every other
// iteration, and after the same serialising work (untimed) that comes before the save's own
// commit: on this disk a sync right after another costs less than one after a pause, and the
// anchor is held to the save's conditions.
static void BM_SavePlayedGame(benchmark::State& state) {
    bench::PlayedGame(100);
    save_manager::Instance()->es3存档("data1");
    const std::string bytes = engine::Preferences::GetString("data1.es3");
    AnchorStore anchor;
    std::vector<double> game, commit;
    bool anchorFirst = false;
    for (auto _ : state) {
        const auto anchorCommit = [&] {
            benchmark::DoNotOptimize(engine::SaveSerializer::CaptureText());
            commit.push_back(MicrosecondsOf([&] { anchor.Commit(bytes); }));
        };
        if (anchorFirst) anchorCommit();
        const double g = MicrosecondsOf([] { save_manager::Instance()->es3存档("data1"); });
        if (!anchorFirst) anchorCommit();
        anchorFirst = !anchorFirst;
        game.push_back(g);
        state.SetIterationTime(g / 1e6);
    }
    const double g = MiddleMean(game), c = MiddleMean(commit);
    state.counters["save_us"] = g;
    state.counters["commit_us"] = c;
    state.counters["ratio"] = c > 0 ? g / c : 0;
    state.counters["slot_KB"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["round"] = RoundManager::Instance()->Round;
    state.counters["peak_MB"] = bench::PeakMegabytes();
    state.SetLabel("journal " + anchor.mode());
    engine::Runtime::Reset();
}
BENCHMARK(BM_SavePlayedGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

static void BM_LoadPlayedGame(benchmark::State& state) {
    bench::PlayedGame(100);
    save_manager::Instance()->es3存档("data1");
    const std::string bytes = engine::Preferences::GetString("data1.es3");
    std::vector<double> game, parse, gameCpu, parseCpu;
    for (auto _ : state) {
        const auto g = WallAndCpuOf([] { save_manager::Instance()->es3读档(1); });
        const auto p = WallAndCpuOf([&] { benchmark::DoNotOptimize(nlohmann::json::parse(bytes)); });
        game.push_back(g.first);
        gameCpu.push_back(g.second);
        parse.push_back(p.first);
        parseCpu.push_back(p.second);
        state.SetIterationTime(g.first / 1e6);
    }
    const double g = Median(game), p = Median(parse), gc = Median(gameCpu), pc = Median(parseCpu);
    state.counters["load_us"] = g;
    state.counters["parse_us"] = p;
    state.counters["ratio"] = p > 0 ? g / p : 0;
    state.counters["ratio_cpu"] = pc > 0 ? gc / pc : 0;
    state.counters["slot_KB"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["peak_MB"] = bench::PeakMegabytes();
    engine::Runtime::Reset();
}
BENCHMARK(BM_LoadPlayedGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);
