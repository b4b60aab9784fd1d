#pragma once
#include "engine/Engine.h"

// The buttons of the start menu: new game (confirmed when a game is saved), continue, exit, and
// the way back to the menu. It only sets the slot index of the JSON record and loads the game.
class GameMenu_Manager : public engine::Component {
public:
    static inline engine::Ref<GameMenu_Manager> _instance;
    static GameMenu_Manager* Instance() {
        return engine::FindOrCreateInstance(_instance, "GameMenu_Manager");
    }

    // Set in the scene.
    engine::Ref<engine::GameObject> PassAnimation_In_Menu;
    engine::Ref<engine::GameObject> PassAnimation_Out_Menu;
    engine::Ref<engine::Button> 继续游戏按钮;
    engine::Ref<engine::GameObject> 确认新游戏面板;

    void Start() override;
    void Update() override;

    void 新游戏();
    void 继续游戏();
    void 确认新游戏();
    void ExitGame();
    void backToMenu();

private:
    bool 正在进入游戏_ = false;  // the main scene is loading: further presses are ignored
};
