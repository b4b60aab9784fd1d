#pragma once
// The main scene, built once per fuzzer process, in a scratch data directory.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "game/scenes/GameScenes.h"

namespace fuzzing {

inline void EnsureMainScene() {
    static const bool built = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "county-town-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        engine::DataDirectory::Set(pattern);
        engine::Runtime::Reset();
        game::RegisterScenes();
        engine::Runtime::Get().LoadSceneNow("MainScene");
        engine::Runtime::Get().RunFor(0.5, 1.0f / 30.0f);
        return true;
    }();
    (void)built;
}

inline std::string Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzzing
