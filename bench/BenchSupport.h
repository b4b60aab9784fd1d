#pragma once
// Shared set-up of the benchmarks: a throw-away data directory and the game's scenes.
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "game/scenes/GameScenes.h"

namespace bench {

inline const std::string& ScratchDataDir() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "county-town-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return dir;
}

// An empty world with the game's scenes registered, saving into the scratch directory.
inline void FreshWorld() {
    engine::Runtime::Reset();
    engine::Preferences::Close();
    engine::DataDirectory::Set(ScratchDataDir());
    engine::Log::SetEcho(false);
    game::RegisterScenes();
}

inline void LoadMainSceneAndSettle() {
    FreshWorld();
    engine::Runtime::Get().LoadSceneNow("MainScene");
    engine::Runtime::Get().RunFor(1.0, 1.0f / 60.0f);
}

// Peak resident set size in megabytes, as the kernel reports it.
inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace bench
