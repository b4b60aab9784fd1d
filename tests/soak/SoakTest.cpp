// A bot plays many rounds from a new game, pressing visible buttons at random (seeded), and after
// every round checks that the game is still consistent and that a save reloads to the same fields.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Preferences.h"
#include "engine/SaveSlots.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/scenes/GameScenes.h"

namespace {

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (!v) return fallback;
    auto parsed = engine::ParseInt(v);
    return parsed ? *parsed : fallback;
}

std::vector<engine::Button*> pressableButtons() {
    std::vector<engine::Button*> out;
    for (auto* b : engine::FindObjectsOfType<engine::Button>())
        if (b->interactable && b->isActiveAndEnabled()) out.push_back(b);
    return out;
}

// People and objects a player could tap now: active, tagged "NPC", with an enabled collider.
std::vector<engine::GameObject*> touchables() {
    std::vector<engine::GameObject*> out;
    for (auto* o : engine::GameObject::FindGameObjectsWithTag("NPC")) {
        auto* c = o->GetComponent<engine::Collider2D>();
        if (c && c->enabled()) out.push_back(o);
    }
    return out;
}

// Taps an object where the camera shows it: the first tap walks the player there, the second touches.
bool tapObject(engine::GameObject* target) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vector3 p = cam->WorldToScreenPoint(target->transform().position());
    engine::Input::InjectPress({p.x, p.y});
    return true;
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "county-town-soak-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dataDir = pattern;
        engine::DataDirectory::Set(dataDir);
        game::RegisterScenes();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Preferences::Close();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void settle(double seconds) { engine::Runtime::Get().RunFor(seconds, 1.0f / 30.0f); }

    void checkConsistent(int round) {
        ValueManager* v = ValueManager::Instance();
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_GE(v->currentA2Value, 0) << "stamina below zero";
        EXPECT_GE(v->currentA3Value, 0) << "health below zero";
        EXPECT_LE(v->currentA3Value, v->maxA3Value) << "health above its maximum";
        EXPECT_GE(v->currentA4Value, 0) << "mood below zero";
        EXPECT_GE(v->currentC1Value, 0) << "fame below zero";
        // An open window always offers something to press.
        if (Ui_Manager::Instance()->AnyRegisteredWindowOpen()) {
            EXPECT_FALSE(pressableButtons().empty()) << "a window is open with nothing to close it";
        }
        for (const auto& line : engine::Log::Lines())
            if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error in the log: " << line.text;
        engine::Log::ClearCapture();
    }

    void checkSaveRoundTrip() {
        const auto before = engine::SaveSerializer::Capture();
        std::string error;
        ASSERT_TRUE(engine::SaveSerializer::Apply(before, error)) << error;
        EXPECT_EQ(engine::SaveSerializer::Capture(), before) << "reloading the saved fields changed them";
    }

    std::string dataDir;
};

}  // namespace

TEST_F(SoakTest, RandomPlayStaysConsistent) {
    const int rounds = envInt("SOAK_ROUNDS", 12);
    const int actionsPerRound = envInt("SOAK_ACTIONS", 25);
    engine::Random::Seed(static_cast<uint64_t>(envInt("SOAK_SEED", 1234)));
    ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("MainScene"));
    settle(1.0);
    engine::Log::ClearCapture();
    int presses = 0, touches = 0, roundsPlayed = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int a = 0; a < actionsPerRound; ++a) {
            auto people = touchables();
            if (!people.empty() && engine::Random::Range(0, 3) == 0) {
                engine::GameObject* target =
                    people[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(people.size())))];
                const engine::Ref<engine::GameObject> alive(target);
                if (tapObject(target)) {
                    settle(2.0);
                    if (alive && alive->activeInHierarchy()) tapObject(alive.get());
                    settle(0.5);
                    ++touches;
                }
                continue;
            }
            auto buttons = pressableButtons();
            if (buttons.empty()) break;
            buttons[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(buttons.size())))]->Press();
            ++presses;
            settle(0.5);
            if (engine::Runtime::Get().activeSceneName() != "MainScene") break;  // an ending or the menu
        }
        if (engine::Runtime::Get().activeSceneName() != "MainScene") {
            // The bot left the game (exit to menu or an ending): start a fresh one and go on.
            ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("MainScene"));
            settle(1.0);
            engine::Log::ClearCapture();
            continue;
        }
        RoundManager::Instance()->NextRound();
        settle(3.0);
        if (engine::Runtime::Get().activeSceneName() != "MainScene") continue;
        checkConsistent(RoundManager::Instance()->Round);
        checkSaveRoundTrip();
        if (HasFailure()) return;
        ++roundsPlayed;
    }
    EXPECT_GT(presses, 0) << "the bot found nothing to press";
    EXPECT_GT(roundsPlayed, 0);
    std::printf("soak: %d presses, %d touches, %d rounds checked\n", presses, touches, roundsPlayed);
}
