#pragma once
// The real main scene with the town's people, for the careers' tests: the computer's manager at
// hand, the player rested and in a good mood, scripted draws cleared after each test.
#include <string>

#include "core/ToastTexts.h"
#include "engine/Engine.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "town/TownPeopleFixture.h"

class CareersTownFixture : public TownPeopleFixture {
protected:
    ComputerPanelManager* pc = nullptr;

    void SetUp() override {
        TownPeopleFixture::SetUp();
        pc = ComputerPanelManager::Instance();
        values->currentA2Value = 100;
        values->currentA3Value = 100;
        values->currentA4Value = 100;
    }
    void TearDown() override {
        engine::Random::ClearScript();
        TownPeopleFixture::TearDown();
    }

    static engine::DialogueTreeController* GlobalTree() {
        return DialogueSystemManagerNew::Instance()->全局对话Controller.get();
    }
    // Reads a tree's lines through to its end or its next choice.
    static void ReadTree(engine::DialogueTreeController* t) {
        for (int i = 0; i < 20 && t->waitingForLine(); ++i) t->Continue();
    }
};
