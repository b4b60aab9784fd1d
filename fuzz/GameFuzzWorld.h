#pragma once
// The main scene, built once per fuzzer process in a scratch data directory, and rebuilt every
// so many inputs so that whatever inputs leave behind never slows the later ones down.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "game/scenes/GameScenes.h"

namespace fuzzing {

inline void LoadMainScene() {
    engine::Runtime::Reset();
    game::RegisterScenes();
    engine::Runtime::Get().LoadSceneNow("MainScene");
    engine::Runtime::Get().RunFor(0.5, 1.0f / 30.0f);
}

inline void EnsureMainScene() {
    static const bool built = [] {
        // In memory where the system has it: the save targets commit to the store on every input.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "county-town-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        engine::DataDirectory::Set(pattern);
        LoadMainScene();
        return true;
    }();
    (void)built;
}

// Call at the end of every input: drops the log capture and rebuilds the scene every
// `rebuildEvery` inputs.
inline void EndInput(int rebuildEvery) {
    static int inputs = 0;
    engine::Log::ClearCapture();
    if (++inputs % rebuildEvery == 0) LoadMainScene();
}

inline std::string Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzzing
