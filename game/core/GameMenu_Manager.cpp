/*
 * Drives the start menu from the slot index in the JSON record, where 0 means there is no game to
 * continue. A new game with a nonzero index first needs confirmation, which resets and saves the
 * index; each route into the game then ends in 继续游戏, which starts the transition and loads the
 * main scene.
 */
#include "game/core/GameMenu_Manager.h"

#include "engine/Application.h"
#include "game/core/DataManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GlobalPromptManagger.h"

void GameMenu_Manager::Start() {
    if (确认新游戏面板) 确认新游戏面板->SetActive(false);
}

void GameMenu_Manager::Update() {
    if (engine::Runtime::Get().activeSceneName() != "Menu") return;
    GlobalPromptManagger::Instance()->提示已另存的损坏存档();
    if (!继续游戏按钮) return;
    DataManager* dm = DataManager::Instance();
    // Checked each frame, so the button follows the index whenever the record is loaded or
    // changed.
    const bool saved = dm && dm->gameData.es3存档索引 != 0;
    engine::GameObject* button = 继续游戏按钮->gameObject();
    if (button->activeSelf() != saved) button->SetActive(saved);
}

void GameMenu_Manager::新游戏() {
    if (正在进入游戏_) return;
    DataManager* dm = DataManager::Instance();
    if (dm && dm->gameData.es3存档索引 != 0) {
        if (确认新游戏面板)
            确认新游戏面板->SetActive(true);
        else
            engine::Log::Warning("GameMenu_Manager: 确认新游戏面板未设置");
        return;
    }
    继续游戏();
}

void GameMenu_Manager::确认新游戏() {
    if (正在进入游戏_) return;
    if (DataManager* dm = DataManager::Instance()) {
        dm->gameData.es3存档索引 = 0;
        // The reset index is saved before the scene loads, since it tells the game which slot to
        // load.
        dm->自写存档("0");
    }
    继续游戏();
}

void GameMenu_Manager::继续游戏() {
    if (正在进入游戏_) return;
    // Set before the one-second wait, so a second press cannot schedule another scene load.
    正在进入游戏_ = true;
    if (PassAnimation_In_Menu) PassAnimation_In_Menu->SetActive(true);
    DelayedExecutionManager* dem = DelayedExecutionManager::Instance();
    if (!dem) {
        engine::Log::Error("GameMenu_Manager: DelayedExecutionManager 未注册,直接进入游戏");
        engine::Runtime::Get().LoadScene("MainScene");
        return;
    }
    dem->ExecuteWithDelay(1.0f, [] { engine::Runtime::Get().LoadScene("MainScene"); });
}

void GameMenu_Manager::ExitGame() {
    engine::Application::Quit();
}

void GameMenu_Manager::backToMenu() {
    engine::Runtime::Get().LoadScene("Menu");
}
