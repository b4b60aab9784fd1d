#pragma once
// Shared fixture of the game's tests: an empty world with the fake clock, then either the real
// main scene (every subsystem builder) or a small scene of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/ToastTexts.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "game/scenes/GameScenes.h"
#include "game/story/EventAndStoryManager.h"
#include "game/scenes/SceneContext.h"

class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Every test saves into a fresh data directory of its own, never the player's.
    void SetUp() override {
        engine::Runtime::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "county-town-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dataDir = pattern;
        engine::DataDirectory::Set(dataDir);
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Preferences::Close();
        std::error_code ec;
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
    }
    // Ends the process as far as saving goes: unflushed changes are lost, the next use reopens.
    void Restart() {
        engine::Runtime::Reset();
        engine::Preferences::CloseWithoutFlush();
    }
    std::string dataDir;

    engine::Runtime& rt() { return engine::Runtime::Get(); }

    // The game's "MainScene" as the builders make it; the creation calls have run, no frame yet.
    // Unless asked for the story director's first frame (the intro, the trip home, the round's
    // story event), the director sits that frame out, so tests of everything else start from the
    // scene as built; its operations still answer every caller.
    void LoadMainScene(bool withStoryDirector = false) {
        game::RegisterScenes();
        ASSERT_TRUE(rt().LoadSceneNow("MainScene"));
        if (!withStoryDirector) EventAndStoryManager::Instance()->setEnabled(false);
    }
    // The game's "Menu" scene.
    void LoadMenuScene() {
        game::RegisterScenes();
        ASSERT_TRUE(rt().LoadSceneNow("Menu"));
    }
    // A small scene: the canvas and world roots, then whatever `build` adds.
    void LoadScene(std::function<void(game::SceneContext&)> build, const std::string& name = "Fixture") {
        rt().RegisterScene(name, [build = std::move(build)](engine::Scene&) {
            game::SceneContext ctx = game::MakeSceneRoots();
            if (build) build(ctx);
        });
        ASSERT_TRUE(rt().LoadSceneNow(name));
    }

    void Frames(int count, float dt = kFrame) { rt().StepFrames(count, dt); }
    // Runs frames until `seconds` of wall-clock time (which equals game time at time scale 1) passed.
    void Seconds(double seconds, float dt = kFrame) { rt().RunFor(seconds, dt); }

    // The toasts up once they have had two frames to come up.
    std::vector<std::string> Toasts() {
        Frames(2);
        return ToastTexts();
    }
    bool ToastShown(const std::string& text) {
        Frames(2);
        return ToastSays(text);
    }
};
