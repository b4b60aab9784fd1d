/*
 * Keeps the computer's label in step with its level each frame and opens the computer panel on a
 * touch. During a power cut the touch ends in a prompt instead. After opening, four parts of the
 * panel are refreshed.
 */
#include "game/town/NPC_Computer.h"

#include "game/careers/ComputerPanelManager.h"
#include "game/core/AudioManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/PlayerStopMove.h"
#include "game/core/Ui_Manager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/NPC_Manager.h"

void NPC_Computer::Update() {
    // The label sits at child 0 of child 0 of child 0.
    engine::Transform* t = &transform();
    // Goes down one first child per step and turns null as soon as a level has no children, which
    // ends the loop early.
    for (int depth = 0; depth < 3 && t; ++depth) t = t->childCount() > 0 ? t->GetChild(0) : nullptr;
    // Without the child or its Text the label is skipped, and the touch test below still runs.
    if (engine::Text* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr) {
        const int level = ComputerPanelManager::Instance()->电脑级别;
        // Levels other than 0 and 1 leave the label as it was.
        if (level == 0) label->text = "普通电脑";
        if (level == 1) label->text = "高配电脑";
    }
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_Computer", [this] { OnTouch(); });
}

void NPC_Computer::OnTouch() {
    AudioManager::Instance()->播放按钮音效("点击气泡");
    if (EventAndStoryManager::Instance()->RandomEvent7Time == 1) {
        GlobalPromptManagger::Instance()->CreateGlobalPrompt("似乎停电了,按了开机电脑没反应");
        PlayerStopMove::Instance()->_PlayerStopMove();
        return;
    }
    Ui_Manager::Instance()->Show_WINDOWS_11();
    ComputerPanelManager* panel = ComputerPanelManager::Instance();
    // Done on every opening, so the panel does not keep figures from the last time it was shown.
    panel->更新上班备忘录数据的函数();
    panel->更新福利待遇显示的函数();
    panel->更新设计界面的信息的函数();
    panel->更新游戏大厅界面信息的函数();
}
