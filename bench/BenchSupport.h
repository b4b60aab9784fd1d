#pragma once
// Shared set-up of the benchmarks: a throw-away data directory and the game's scenes.
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/scenes/GameScenes.h"
#include "game/story/DialogManager.h"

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

// A new game: the scratch directory is emptied first, so a benchmark that runs more than once
// never continues the save of the run before.
inline void LoadMainSceneAndSettle() {
    engine::Runtime::Reset();
    engine::Preferences::Close();
    std::error_code ec;
    std::filesystem::remove_all(ScratchDataDir(), ec);
    std::filesystem::create_directories(ScratchDataDir(), ec);
    FreshWorld();
    engine::Runtime::Get().LoadSceneNow("MainScene");
    engine::Runtime::Get().RunFor(1.0, 1.0f / 60.0f);
}

// Reads the talk through and closes the event card and the value-change window, as a player
// does before going on, so nothing left open is laid out in every later frame.
inline void CloseWindowsAsAPlayer() {
    auto& rt = engine::Runtime::Get();
    Ui_Manager* ui = Ui_Manager::Instance();
    DialogManager* talk = DialogManager::Instance();
    for (int i = 0; i < 60; ++i) {
        if (talk->TalkWindow() && talk->TalkWindow()->activeSelf() && talk->Next) {
            rt.RunFor(3.0, 1.0f / 30.0f);  // the line types out
            talk->Next->Press();
        } else if (ui->WINDOWS_14_RandomFeedback && ui->WINDOWS_14_RandomFeedback->activeSelf() &&
                   ui->WIN14_CloseBtn) {
            rt.RunFor(1.2, 1.0f / 30.0f);
            ui->WIN14_CloseBtn->Press();
        } else if (ui->WINDOWS_2_Return && ui->WINDOWS_2_Return->activeSelf()) {
            ui->Close_WINDOWS_2_Return();
        } else {
            break;
        }
        rt.Step(1.0f / 30.0f);
    }
}

// A game played for `rounds` rounds: each round the player takes tasks, earns and spends, and
// gathers items; the round is slept through and its windows closed.
inline void PlayedGame(int rounds) {
    LoadMainSceneAndSettle();
    CloseWindowsAsAPlayer();
    auto& rt = engine::Runtime::Get();
    auto& items = ItemAndShopManager::Instance()->物品和商品信息类ListT;
    for (int r = 0; r < rounds; ++r) {
        TaskManager::Instance()->创建任务(std::to_string(r % 30));
        ValueManager::Instance()->属性变更整合封装函数("WIN2", "A1:150;A2:-20;B1:3;B2:3;C3:2;");
        for (size_t k = 0; k < items.size(); k += 3) items[(k + r) % items.size()].物品数量 += 1;
        CloseWindowsAsAPlayer();
        ValueManager::Instance()->currentA3Value = 100;  // kept healthy and cheerful: the game goes on
        ValueManager::Instance()->currentA4Value = 100;
        RoundManager::Instance()->NextRound();
        rt.RunFor(2.0, 1.0f / 30.0f);
        CloseWindowsAsAPlayer();
    }
}

// Peak resident set size in megabytes, as the kernel reports it.
inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace bench
