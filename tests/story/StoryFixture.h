#pragma once
#include <string>

#include "core/GameFixture.h"
#include "game/core/Ui_Manager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/story/StoryBuilder.h"

// The story subsystem's own objects in a small scene; tests put their own table in.
class StoryFixture : public GameFixture {
protected:
    DialogManager* dm = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        LoadScene([](game::SceneContext& ctx) { game::story::BuildMainScene(ctx); });
        dm = DialogManager::Instance();
    }
    void UseTable(const std::string& text) {
        dm->dialogDataFile = text;
        dm->ReadText();
    }
    engine::GameObject* Window() const { return dm->TalkWindow(); }
    bool WindowOpen() const { return Window() && Window()->activeSelf(); }
    void Play(int row, const std::string& mark = "") {
        dm->dialogIndex = row;
        dm->Showdialogrow_R(mark);
    }
    // Lets the line finish typing and the Next lock run out.
    void Settle() { Seconds(5); }
    // The player taps Next until the window closes (each tap after the line is fully shown).
    void ReadToEnd(int maxTaps = 20) {
        for (int i = 0; i < maxTaps && WindowOpen(); ++i) {
            Settle();
            dm->Next->Press();
        }
    }
    std::string Line() const { return dm->WINDOWS1_DialogText->text; }
};
