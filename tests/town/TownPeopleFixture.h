#pragma once
// The main scene with a few helpers for driving the town's people the way the options window,
// the talk window and the event card are driven by a player.
#include <string>
#include <vector>

#include "core/ToastTexts.h"
#include "core/GameFixture.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/DataManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Manager.h"

class TownPeopleFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(1);
        store = A2_SceneObjectManager::Instance();
        values = ValueManager::Instance();
        story = EventAndStoryManager::Instance();
        tasks = TaskManager::Instance();
        ui = Ui_Manager::Instance();
        dm = DialogManager::Instance();
        engine::Random::ClearScript();
    }

    template <class T>
    T* Person(const char* name) {
        MapsSwitchManager* maps = MapsSwitchManager::Instance();
        for (auto field : MapsSwitchManager::kPlaceFields)
            if (engine::GameObject* place = (maps->*field).get())
                if (engine::GameObject* o = place->FindChild(name)) return o->GetComponent<T>();
        return nullptr;
    }

    // Runs the touch handler of `o`'s T, when it has one.
    template <class T>
    static bool TouchAs(engine::GameObject* o) {
        if (T* c = o->GetComponent<T>()) {
            c->OnTouch();
            return true;
        }
        return false;
    }

    // --- Options window ---
    bool OptionsOpen() const { return store->WINDOWS_2->activeSelf(); }
    engine::GameObject* Option(int i) const { return NPC_Manager::Instance()->OptionButton(i); }
    std::string Label(int i, const char* child) const {
        return Option(i)->FindChild(child)->GetComponent<engine::Text>()->text;
    }
    std::string Title(int i) const { return Label(i, "TitleText"); }
    std::string Gain(int i) const { return Label(i, "AddText"); }
    int ShownOptions() const {
        int n = 0;
        for (int i = 1; i <= 4; ++i) n += OptionsOpen() && Option(i)->activeSelf();
        return n;
    }
    // Waits out the window's inert start and presses option i.
    void Press(int i) {
        Seconds(0.45);
        ASSERT_TRUE(Option(i)->activeSelf()) << "选项 " << i << " 没有显示";
        ASSERT_TRUE(Option(i)->GetComponent<engine::Button>()->Press());
    }

    // --- Talk window ---
    bool TalkOpen() const { return dm->TalkWindow() && dm->TalkWindow()->activeSelf(); }
    std::string Line() const { return dm->WINDOWS1_DialogText ? dm->WINDOWS1_DialogText->text : ""; }
    // The talk window shows the first line of chain `row`.
    bool Showing(DialogRow row) const {
        const DialogManager::Row* r = dm->FindRow(row.id);
        return TalkOpen() && r && r->cells.size() > 2 && Line() == DialogManager::RewriteMarkup(r->cells[2]);
    }
    bool ChanceBadge() const { return dm->ChanceMarker() && dm->ChanceMarker()->activeSelf(); }
    // Taps Next until the talk window closes.
    void ReadChain(int maxTaps = 20) {
        for (int i = 0; i < maxTaps && TalkOpen(); ++i) {
            Seconds(5);
            dm->Next->Press();
        }
        Frames(1);
    }

    // --- Event card ---
    bool CardOpen() const { return ui->WINDOWS_14_RandomFeedback->activeSelf(); }
    void CloseCard() {
        Seconds(1.1);
        ASSERT_TRUE(ui->WIN14_CloseBtn->gameObject()->activeInHierarchy()) << "事件卡没有关闭按钮";
        ASSERT_TRUE(ui->WIN14_CloseBtn->Press());
        Frames(1);
    }

    // --- Progress ---
    // Takes a task as the game does (its row fills in a moment later).
    void TakeTask(const std::string& id) {
        tasks->创建任务(id);
        Seconds(0.5);
    }
    // Progress of an active task, -1 when it is not in the list (never taken, or done).
    int TaskProgress(const std::string& id) const {
        for (const auto& t : tasks->任务信息和回合数数据ListT)
            if (t.任务ID == id) return t.任务数量;
        return -1;
    }
    static int AchievementProgress(int id) {
        for (const auto& a : DataManager::Instance()->gameData.成就数据listT)
            if (a.成就ID == id) return a.成就进度;
        return -1;
    }
    // Closes the value-change window an outcome opened.
    void CloseValueWindow() {
        if (ui->WINDOWS_2_Return && ui->WINDOWS_2_Return->activeSelf()) ui->Close_WINDOWS_2_Return();
        Frames(1);
    }

    A2_SceneObjectManager* store = nullptr;
    ValueManager* values = nullptr;
    EventAndStoryManager* story = nullptr;
    TaskManager* tasks = nullptr;
    Ui_Manager* ui = nullptr;
    DialogManager* dm = nullptr;
};
