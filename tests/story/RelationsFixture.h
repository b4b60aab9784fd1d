#pragma once
// The real main scene with the relation manager, the phone and the story director, and the
// player's view of toasts, rows and the talk window.
#include <functional>
#include <string>
#include <vector>

#include "core/ToastTexts.h"
#include "core/GameFixture.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

// The real main scene with the relation panel; the player is rested and skilled enough for
// everything unless a test says otherwise.
class RelationsFixture : public GameFixture {
protected:
    using W = WIN6_And_Relation_Manager;
    using S = EventAndStoryManager;
    using GameObject = engine::GameObject;

    W* rel = nullptr;
    ValueManager* vm = nullptr;
    S* story = nullptr;
    DialogManager* dm = nullptr;
    Ui_Manager* ui = nullptr;
    std::vector<std::string> trace;

    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(1);
        rel = W::Instance();
        vm = ValueManager::Instance();
        story = S::Instance();
        dm = DialogManager::Instance();
        ui = Ui_Manager::Instance();
        vm->currentA2Value = 100;
        vm->currentB1Value = vm->currentB5Value = 100;
        ValueManager::traceHook = [this](const std::string& e) { trace.push_back(e); };
    }
    void TearDown() override {
        ValueManager::traceHook = nullptr;
        engine::Random::ClearScript();
        GameFixture::TearDown();
    }

    std::vector<std::string> Toasts() {
        return ToastTexts();
    }
    // Toasts appear a moment after the call; this lets them come up and go away again.
    std::vector<std::string> ToastsNow() {
        Frames(2);
        std::vector<std::string> t = Toasts();
        Seconds(7);
        return t;
    }
    bool Traced(const std::string& e) const {
        for (const auto& t : trace)
            if (t == e) return true;
        return false;
    }
    static std::string Label(engine::Button* b, int child) {
        auto* t = b->gameObject()->transform().GetChild(child)->gameObject()->GetComponent<engine::Text>();
        return t ? t->text : "";
    }
    static bool Shown(engine::Button* b) { return b && b->gameObject()->activeInHierarchy(); }
    void OpenPanel(const std::string& name) {
        ui->Show_WINDOWS_6();
        rel->Update_WIN6_Info(name);
        Seconds(1);  // the guard against stray presses lifts
    }
    bool TalkOpen() const { return dm->TalkWindow() && dm->TalkWindow()->activeSelf(); }
    void ReadToEnd() {
        for (int i = 0; i < 20 && TalkOpen(); ++i) {
            Seconds(5);
            dm->Next->Press();
        }
    }
    // No story event of the three has run.
    void NoStoryYet() {
        for (int S::*j :
             {&S::Event_Aiwei_2_Judger,       &S::Event_Aiwei_3_Judger,      &S::Event_Aiwei_3后续_Judger,
              &S::Event_Aiwei_4_Judger,       &S::Event_Aiwei_5_Judger,      &S::Event_Aiwei_6_Judger,
              &S::Event_Aiwei_7_Judger,       &S::Event_Aiwei_修电脑_Judger, &S::Event_Hetongxue_10_Judger,
              &S::Event_Hetongxue_1_Judger,   &S::Event_Hetongxue_2_Judger,  &S::Event_Hetongxue_3_Judger,
              &S::Event_Hetongxue_4_Judger,   &S::Event_Hetongxue_5_Judger,  &S::Event_Hetongxue_8_Judger,
              &S::Event_Hetongxue_9_1_Judger, &S::Event_Hetongxue_9_Judger,  &S::Event_Xiaohua_2_Judger,
              &S::Event_Xiaohua_3_Judger,     &S::Event_Xiaohua_4_Judger,    &S::Event_Xiaohua_5_Judger,
              &S::Event_Xiaohua_6_Judger,     &S::Event_Xiaohua_7_Judger})
            story->*j = 0;
    }
    void Change(const std::string& key, int n) { vm->ChangeValue("WIN2", key, n); }
};
