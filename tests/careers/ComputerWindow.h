#pragma once
// The computer window of the real main scene, pressed as the player presses it.
#include <gtest/gtest.h>

#include <string>

#include "core/GameFixture.h"
#include "engine/Engine.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"

// Presses the first shown button of that object name in the computer window.
inline void PressInComputerWindow(const std::string& name) {
    engine::GameObject* found = nullptr;
    Ui_Manager::Instance()->WINDOWS_11_Computer->VisitTree(false, [&](const engine::GameObject& o) {
        if (o.name == name && o.GetComponent<engine::Button>()) found = const_cast<engine::GameObject*>(&o);
        return found == nullptr;
    });
    ASSERT_NE(found, nullptr) << name << " is not shown";
    ASSERT_TRUE(found->GetComponent<engine::Button>()->Press()) << name;
}

// The real main scene with the computer's manager at hand and the player rested; each test's
// set-up opens the window as it needs it.
class ComputerWindowFixture : public GameFixture {
protected:
    ComputerPanelManager* pc = nullptr;
    ValueManager* values = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(2);
        pc = ComputerPanelManager::Instance();
        values = ValueManager::Instance();
        values->currentA2Value = 100;
    }
    void TearDown() override {
        engine::Random::ClearScript();
        GameFixture::TearDown();
    }
};
